#pragma once

#include <QPdfWriter>

#include <optional>

#include "platform/qt/pdfsettings.h"
#include "platform/qt/printerdc.h"

class QIODevice;

namespace platform::qt {

// A PDF that Qt's engine writes onto a device of the caller's (memory, or a
// file being written), drawn page after page through a device context.
class PdfWriterDc {
public:
    // The device (opened for writing here when it is not open) must outlive
    // the document.
    PdfWriterDc(const PdfSettings& settings, QIODevice& device);
    PdfWriterDc(const PdfWriterDc&) = delete;
    PdfWriterDc& operator=(const PdfWriterDc&) = delete;

    [[nodiscard]] bool IsValid() const { return m_dc && m_dc->IsValid(); }
    PrinterDc& GetDc() { return *m_dc; }
    // Draws what the page holds back, ends it and begins the next one.
    bool NewPage();
    // Ends the document: its last bytes go to the device.
    void End() { m_dc.reset(); }

private:
    QPdfWriter m_writer;
    std::optional<PrinterDc> m_dc;
};

} // namespace platform::qt
