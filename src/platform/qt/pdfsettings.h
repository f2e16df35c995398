#pragma once

#include <QPageLayout>
#include <QString>

class QPrinter;

namespace platform::qt {

// What a PDF written apart from the printer copies from it, so that its pages
// come out as the printer's own PDF would lay them out.
struct PdfSettings {
    QPageLayout layout;
    int resolution{};
    QString title;
    QString creator;
    int pdfVersion{};

    [[nodiscard]] static PdfSettings Of(const QPrinter& printer);
};

} // namespace platform::qt
