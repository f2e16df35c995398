#include "platform/qt/printpages.h"

#include <QPrinter>

#include <filesystem>

#include "platform/qt/parallelpdf.h"
#include "platform/qt/printerdc.h"

namespace platform::qt {
namespace {

bool WritesPdfFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

} // namespace

std::expected<void, qs::Error> PrintPages(QPrinter& printer, const DrawPages& draw)
{
    const int threads = ParallelPdf::Threads();
    if (WritesPdfFile(printer) && threads > 1) {
        ParallelPdf pdf(printer, threads);
        if (!pdf.IsValid()) return qs::ErrorResult("The PDF could not be started.");
        if (!draw(pdf.GetDc(), [&pdf] { return pdf.NewPage(); })) {
            return qs::ErrorResult("A page could not be written to the PDF.");
        }
        return pdf.Finish(std::filesystem::path(printer.outputFileName().toStdString()));
    }
    PrinterDc dc(printer);
    if (!dc.IsValid()) return qs::ErrorResult("The printer could not start.");
    if (!draw(dc, [&dc] { return dc.NewPage(); })) return qs::ErrorResult("The printer refused a page.");
    return {};
}

} // namespace platform::qt
