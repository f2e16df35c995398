// Pages written as PDF on several threads, joined into one file.
#include <gtest/gtest.h>

#include <QPrinter>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/qt/parallelpdf.h"
#include "testsupport/tempfolder.h"

namespace platform::qt {
namespace {

// Changes the caller's printer and returns the same one, so it can be used inside an expression.
// Full page puts the origin at the paper's corner instead of the margin's.
QPrinter& PdfPrinter(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(true);
    return printer;
}

// LoMetric counts tenths of a millimetre with y upwards, so negative values go down the page. The
// square shifts 10 mm a page: page 2 has it from x 200 to 700.
void DrawPage(Dc& dc, int page)
{
    dc.SetMapMode(MapMode::LoMetric);
    dc.SetWindowOrg({0, 0});
    dc.Rectangle({100 * page, -100, 100 * page + 500, -600});
    dc.TextOut({100, -800}, "Page " + std::to_string(page));
}

// Counts page objects in the raw bytes, or returns -1 if the file does not start as a PDF.
int PdfPages(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!bytes.starts_with("%PDF")) return -1;
    int pages = 0;
    for (auto at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
        // The search text also matches the start of "/Type /Pages", the page tree's node, which
        // must not be counted as a page.
        if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    }
    return pages;
}

TEST(ParallelPdf, FewerPagesThanThreadsMakeAPdfOfThosePages)
{
    const qs::test::TempFolder temp;
    QPrinter printer(QPrinter::HighResolution);
    for (const int pages : {1, 2}) {
        ParallelPdf pdf(PdfPrinter(printer), 3);
        ASSERT_TRUE(pdf.IsValid());
        EXPECT_EQ(pdf.GetDc().GetTechnology(), Technology::RasterPrinter);
        EXPECT_EQ(pdf.GetDc().GetResolution(), (geom::Size<int>{1200, 1200}));
        // The first page is open from the start, so n pages take n - 1 calls to NewPage.
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) {
                EXPECT_TRUE(pdf.NewPage());
            }
            DrawPage(pdf.GetDc(), page);
        }
        const auto file = temp / (std::to_string(pages) + ".pdf");
        const auto written = pdf.Finish(file);
        ASSERT_TRUE(written.has_value()) << written.error().text;
        EXPECT_EQ(PdfPages(file), pages);
        EXPECT_FALSE(pdf.Finish(file).has_value()) << "a PDF is finished once";
    }
}

TEST(ParallelPdf, AFileInAMissingFolderIsAnErrorAndNothingIsLeft)
{
    const qs::test::TempFolder temp;
    QPrinter printer(QPrinter::HighResolution);
    ParallelPdf pdf(PdfPrinter(printer), 2);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) pdf.NewPage();
        DrawPage(pdf.GetDc(), page);
    }
    // The folder "missing" is never made, so the file cannot be created there. The empty check
    // below also covers work files left in the parent folder.
    const auto written = pdf.Finish(temp / "missing" / "song.pdf");
    ASSERT_FALSE(written.has_value());
    EXPECT_FALSE(written.error().text.empty());
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

TEST(ParallelPdf, AnUnfinishedPdfWritesNothing)
{
    const qs::test::TempFolder temp;
    QPrinter printer(QPrinter::HighResolution);
    // With an output name set on the printer itself, a write through the printer would show up in
    // the folder.
    PdfPrinter(printer).setOutputFileName(QString::fromStdString((temp / "song.pdf").string()));
    {
        // More pages than the queue holds, abandoned while workers are busy.
        ParallelPdf pdf(printer, 2);
        for (int page = 1; page <= 12; ++page) {
            if (page > 1) pdf.NewPage();
            DrawPage(pdf.GetDc(), page);
        }
    }
    // Checked after the block, once the destructor has run without a call to Finish.
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

} // namespace
} // namespace platform::qt
