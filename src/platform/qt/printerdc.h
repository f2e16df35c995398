#pragma once

#include "platform/qt/qpainterdc.h"

class QPagedPaintDevice;
class QPrinter;

namespace platform::qt {

// A device context on a printer, or on a PDF file through a printer set to
// PDF output or a PDF writer. The origin is the top-left corner of the
// printable area. The document is finished when the Dc is destroyed; check
// IsValid first, as a printer that cannot start gives a Dc that draws nothing.
class PrinterDc : public QPainterDc {
public:
    explicit PrinterDc(QPrinter& printer);
    // Another paged device (a PDF writer), at its resolution in dots per inch.
    PrinterDc(QPagedPaintDevice& device, int resolution);

    // Ends the current page and starts the next; false when the printer refuses.
    bool NewPage();

private:
    QPagedPaintDevice& m_device;
};

} // namespace platform::qt
