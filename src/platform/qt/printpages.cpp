/*
 * Sends a print job one of three ways: a PDF with a file name goes to worker threads or, where
 * only one thread is to be had, page by page into the safe writer's stream; any other job goes to
 * the printer's own device context. Each way checks that its context is valid before calling draw,
 * and gives draw a callback that starts the next page.
 */
#include "platform/qt/printpages.h"

#include <QPrinter>

#include <filesystem>
#include <ostream>

#include "common/safefilewriter.h"
#include "platform/qt/ostreamdevice.h"
#include "platform/qt/parallelpdf.h"
#include "platform/qt/pdfwriterdc.h"
#include "platform/qt/printerdc.h"

namespace platform::qt {
namespace {

bool WritesPdfFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

std::filesystem::path PdfFile(const QPrinter& printer)
{
    return std::filesystem::path(printer.outputFileName().toStdString());
}

std::expected<void, qs::Error> PrintOnThreads(QPrinter& printer, const DrawPages& draw, int threads)
{
    ParallelPdf pdf(printer, threads);
    if (!pdf.IsValid()) return qs::ErrorResult("The PDF could not be started.");
    // Returning before Finish writes no file: the destructor drops the queued pages and joins the
    // workers.
    if (!draw(pdf.GetDc(), [&pdf] { return pdf.NewPage(); })) {
        return qs::ErrorResult("A page could not be written to the PDF.");
    }
    return pdf.Finish(PdfFile(printer));
}

// The pages one by one, straight into the temporary file the safe writer
// renames over the PDF once it is whole: a printout killed part-way, a full
// disk or a write-protected PDF leave the old one as it was.
std::expected<void, qs::Error> PrintOnThisThread(const QPrinter& printer, const DrawPages& draw)
{
    const auto settings = PdfSettings::Of(printer);
    std::string refused;
    auto written = qs::SafeFileWriter::Write(PdfFile(printer), [&](std::ostream& out) {
        OstreamDevice device(out);
        PdfWriterDc pdf(settings, device);
        if (!pdf.IsValid()) {
            refused = "The PDF could not be started.";
        } else if (!draw(pdf.GetDc(), [&pdf] { return pdf.NewPage(); })) {
            refused = "A page could not be written to the PDF.";
        }
        // Ending the document sends its last bytes to the stream, so it must happen inside this
        // callback, while the stream is there.
        pdf.End();
        // The callback returns nothing, so the failed stream tells the safe writer that the PDF is
        // not whole.
        if (!refused.empty()) out.setstate(std::ios::failbit);
    });
    // The reason noted in the callback goes before the writer's own error.
    if (!refused.empty()) return qs::ErrorResult(refused);
    return written;
}

} // namespace

std::expected<void, qs::Error> PrintPages(QPrinter& printer, const DrawPages& draw)
{
    if (WritesPdfFile(printer)) {
        const int threads = ParallelPdf::Threads();
        return threads > 1 ? PrintOnThreads(printer, draw, threads) : PrintOnThisThread(printer, draw);
    }
    PrinterDc dc(printer);
    if (!dc.IsValid()) return qs::ErrorResult("The printer could not start.");
    if (!draw(dc, [&dc] { return dc.NewPage(); })) return qs::ErrorResult("The printer refused a page.");
    return {};
}

} // namespace platform::qt
