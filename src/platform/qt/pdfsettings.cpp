/*
 * Copies a printer's PDF settings; the version travels as an int that PdfWriterDc casts back.
 */
#include "platform/qt/pdfsettings.h"

#include <QPrinter>

namespace platform::qt {

PdfSettings PdfSettings::Of(const QPrinter& printer)
{
    return {printer.pageLayout(), printer.resolution(), printer.docName(), printer.creator(),
            static_cast<int>(printer.pdfVersion())};
}

} // namespace platform::qt
