// A song printed to a PDF file replaces the old PDF only when the new one is
// whole, on one thread as on several.
#include <gtest/gtest.h>

#include <QPrinter>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/qt/printpages.h"
#include "testsupport/fulldisk.h"
#include "testsupport/scopedenvironment.h"
#include "testsupport/tempfolder.h"

namespace platform::qt {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, which differs from the old PDF's text and
// so fails the comparisons.
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The order of a directory listing is unspecified. The tests expect a single name, so nothing is
// sorted.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// Printing on one thread (a machine with one core) and on several.
class PrintPagesTest : public ::testing::TestWithParam<int> {
protected:
    PrintPagesTest()
    {
        environment.Set("QS_PAINT_THREADS", std::to_string(GetParam()));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        // The stream is a temporary, closed at the end of this statement, so the old text is in
        // the file before printing starts.
        std::ofstream(pdf) << "the PDF printed before";
    }

    // Draws `pages` pages; the one numbered `failAt` cannot be started.
    std::expected<void, qs::Error> Print(int pages, int failAt = 0)
    {
        return PrintPages(printer, [&](Dc& dc, const std::function<bool()>& newPage) {
            for (int page = 1; page <= pages; ++page) {
                // Page 1 is already open. Returning false from here tells PrintPages that the
                // printout failed.
                if (page > 1 && !newPage()) return false;
                // Killed here, the printout would leave the old PDF as it was.
                oldWhileDrawing = oldWhileDrawing && Read(pdf) == "the PDF printed before";
                // Pages count from 1, so the default of 0 never matches. Print(3, 2) stops after
                // one page has been drawn in full.
                if (page == failAt) return false;
                dc.SetMapMode(MapMode::LoMetric);
                dc.Rectangle({100, -100, 600, -600});
                dc.TextOut({100, -800}, "Page " + std::to_string(page));
            }
            return true;
        });
    }

    qs::test::ScopedEnvironment environment;
    qs::test::TempFolder folder;
    // Built from folder, so it must be declared after it.
    fs::path pdf = folder / "song.pdf";
    QPrinter printer{QPrinter::HighResolution};
    // Once false it stays false, so a single page that finds the old PDF changed is enough to fail
    // the test.
    bool oldWhileDrawing{true};
};

TEST_P(PrintPagesTest, AWholePrintoutReplacesTheOldPdfOnlyAtTheEnd)
{
    const auto printed = Print(3);
    ASSERT_TRUE(printed.has_value()) << printed.error().text;
    EXPECT_TRUE(oldWhileDrawing);
    EXPECT_TRUE(Read(pdf).starts_with("%PDF"));
    // Only the PDF may remain, so a work file left behind fails the test.
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"song.pdf"});
}

TEST_P(PrintPagesTest, APageThatFailsLeavesTheOldPdf)
{
    EXPECT_FALSE(Print(3, 2).has_value());
    EXPECT_TRUE(oldWhileDrawing);
    EXPECT_EQ(Read(pdf), "the PDF printed before");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"song.pdf"});
}

TEST_P(PrintPagesTest, AWriteProtectedPdfIsLeftAsItWas)
{
    // On POSIX systems a rename can replace a file that has no write permission, since only the
    // folder's permission counts. The refusal is therefore tested by its message as well as by the
    // old contents.
    fs::permissions(pdf, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto printed = Print(2);
    ASSERT_FALSE(printed.has_value());
    EXPECT_NE(printed.error().text.find("write-protected"), std::string::npos) << printed.error().text;
    EXPECT_EQ(Read(pdf), "the PDF printed before");
}

TEST_P(PrintPagesTest, AFullDiskIsToldAndLeavesTheOldPdf)
{
    // Declared outside the block so the result outlasts the full disk, which has ended before the
    // files are read back.
    std::expected<void, qs::Error> printed;
    {
        const qs::test::FullDisk full(1024);
        printed = Print(3);
    }
    EXPECT_FALSE(printed.has_value()) << "a cut PDF is no printout";
    EXPECT_EQ(Read(pdf), "the PDF printed before");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"song.pdf"});
}

// Runs each test with 1 and with 3 threads. Names must be unique, and any value but 1 is named
// ThreeThreads, so a further value needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Threads, PrintPagesTest, ::testing::Values(1, 3),
                         [](const auto& info) { return info.param == 1 ? "OneThread" : "ThreeThreads"; });

} // namespace
} // namespace platform::qt
