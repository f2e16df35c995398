// Printing: the song drawn page by page on a printer set to a PDF file, the
// print dialog's choice of pages, and page setup in millimetres.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>

#include <any>
#include <fstream>
#include <iterator>
#include <string>

#include "qscore/dlg/settings/printdialogs.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/markings/text.h"
#include "testsupport/tempfolder.h"
#include "ui/framefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs::test {
namespace {

class FramePrintTest : public FrameFixture {
protected:
    // Runs the printing dialogs: each request is handed to the change, then answered.
    void AnswerPrintDialogs(std::function<void(int, dlg::PrintDialogRequest&)> change,
                            platform::Answer answer = platform::Answer::Ok)
    {
        interaction.SetDialogHandler([this, change, answer](int id, std::any& record) {
            auto* request = std::any_cast<dlg::PrintDialogRequest*>(&record);
            if (request == nullptr || *request == nullptr) return platform::Answer::Cancel;
            asked.push_back(id);
            offered = (*request)->pageCount;
            if (change) change(id, **request);
            return answer;
        });
    }

    static int PdfPages(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.rfind("%PDF", 0) != 0) return -1;
        int pages = 0;
        for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
             at = bytes.find("/Type /Page", at + 1)) {
            if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
        }
        return pages;
    }

    std::vector<int> asked;
    int offered{0};
};

TEST_F(FramePrintTest, TheSongPrintsToAPdfFileAndTheScreenKeepsItsPage)
{
    Add<Text>(track, geom::Point<int>{2000, 3000}, 3, "Coda", SharedFont(context.GetDefaultFont()), 0);
    const auto pdf = test::ShownPicture("printed_song").replace_extension(".pdf");
    AnswerPrintDialogs([&pdf](int, dlg::PrintDialogRequest& request) {
        request.printer->setOutputFormat(QPrinter::PdfFormat);
        request.printer->setOutputFileName(QString::fromStdString(pdf.string()));
    });
    frame->CMPrint();
    EXPECT_EQ(asked, std::vector<int>{dlg::kPrintDialogId});
    EXPECT_EQ(offered, 3) << "a text on page 3 is printed after the music's one page";
    EXPECT_EQ(PdfPages(pdf), 3);
    EXPECT_EQ(context.GetCurrentPage(), 1);
}

TEST_F(FramePrintTest, CancellingThePrintDialogPrintsNothing)
{
    const TempFolder temp;
    const auto pdf = temp / "none.pdf";
    AnswerPrintDialogs(
        [&pdf](int, dlg::PrintDialogRequest& request) {
            request.printer->setOutputFormat(QPrinter::PdfFormat);
            request.printer->setOutputFileName(QString::fromStdString(pdf.string()));
        },
        platform::Answer::Cancel);
    frame->CMPrint();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(context.GetCurrentPage(), 1);
}

TEST_F(FramePrintTest, PageSetupKeepsThePaperInMillimetres)
{
    AnswerPrintDialogs({});
    frame->CMPageSetup();
    EXPECT_EQ(asked, std::vector<int>{dlg::kPageSetupDialogId});
    EXPECT_EQ(context.GetPageSize()->GetPaperSize(), (geom::Size<int>{10500, 14850}))
        << "nothing changed, nothing moves";
    EXPECT_EQ(context.GetPageSize()->GetMargins().left, 1000);

    AnswerPrintDialogs([](int, dlg::PrintDialogRequest& request) {
        QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(25.4, 10, 10, 10),
                           QPageLayout::Millimeter);
        // The dialog may show inches; what comes back is still the same paper.
        layout.setUnits(QPageLayout::Inch);
        request.printer->setPageLayout(layout);
    });
    frame->CMPageSetup();
    EXPECT_EQ(context.GetPageSize()->GetPaperSize(), (geom::Size<int>{14850, 10500}));
    EXPECT_EQ(context.GetPageSize()->GetMargins().left, 1270) << "an inch is 25.4 millimetres whatever the units shown";
}

} // namespace
} // namespace qs::test
