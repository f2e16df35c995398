/*
 * Runs a paged Qt device through the common painter context.
 */
#include "platform/qt/printerdc.h"

#include <QPrinter>

namespace platform::qt {

PrinterDc::PrinterDc(QPrinter& printer) : PrinterDc(printer, printer.resolution()) {}

PrinterDc::PrinterDc(QPagedPaintDevice& device, int resolution)
    : QPainterDc(device, Technology::RasterPrinter, {resolution, resolution}),
      m_device(device)
{}

bool PrinterDc::NewPage()
{
    // What is held back belongs to this page, so it is drawn before the next begins.
    DrawHeld();
    return IsValid() && m_device.newPage();
}

} // namespace platform::qt
