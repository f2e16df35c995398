#include "platform/qt/printerdc.h"

#include <QPrinter>

namespace platform::qt {

PrinterDc::PrinterDc(QPrinter& printer)
    : QPainterDc(printer, Technology::RasterPrinter, {printer.resolution(), printer.resolution()}),
      m_printer(printer)
{}

bool PrinterDc::NewPage()
{
    DrawHeld();
    return IsValid() && m_printer.newPage();
}

} // namespace platform::qt
