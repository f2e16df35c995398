// Printing: the song drawn page by page on a printer set to a PDF file, the
// print dialog's choice of pages, and the paper Page Setup gives.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QPageLayout>
#include <QPrinter>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <any>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/dlg/settings/printdialogs.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/settings/pagesetupargs.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/song/songmarkers.h"
#include "qscore/song/songnumbering.h"
#include "testsupport/kitmarkers.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitstaves.h"
#include "testsupport/kitwords.h"
#include "testsupport/scopedenvironment.h"
#include "testsupport/tempfolder.h"
#include "ui/framefixture.h"
#include "ui/screenlines.h"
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

    // A page of a PDF file as it is drawn: its paper and its contents unpacked.
    struct PdfPage {
        QRectF mediaBox;
        std::string contents;
    };

    // The pages of the PDF file, in the document's order.
    static std::vector<PdfPage> PdfPagesOf(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto object = [&pdf](const std::string& number) {
            const std::size_t start = pdf.find("\n" + number + " 0 obj");
            return start == std::string::npos ? std::string() : pdf.substr(start, pdf.find("endobj", start) - start);
        };
        std::smatch found;
        const std::string tree = object(
            std::regex_search(pdf, found, std::regex(R"(/Pages ([0-9]+) 0 R)")) ? found[1].str() : std::string("none"));
        const std::size_t kidsAt = std::min(tree.find("/Kids"), tree.size());
        const std::string kids = tree.substr(kidsAt, tree.find(']', kidsAt) - kidsAt);
        std::vector<PdfPage> pages;
        const std::regex reference(R"(([0-9]+) 0 R)");
        const std::regex box(R"(/MediaBox \[([-.0-9]+) ([-.0-9]+) ([-.0-9]+) ([-.0-9]+)\])");
        for (std::sregex_iterator kid(kids.begin(), kids.end(), reference), end; kid != end; ++kid) {
            const std::string page = object((*kid)[1].str());
            PdfPage read;
            if (std::regex_search(page, found, box)) {
                read.mediaBox = QRectF(QPointF(std::stod(found[1].str()), std::stod(found[2].str())),
                                       QPointF(std::stod(found[3].str()), std::stod(found[4].str())));
            }
            if (std::regex_search(page, found, std::regex(R"(/Contents ([0-9]+) 0 R)"))) {
                const std::string contents = object(found[1].str());
                const std::size_t start = contents.find("stream\n") + 7;
                // Four bytes of the size the data unpacks to: none given, the buffer grows.
                QByteArray packed(4, '\0');
                packed.append(contents.data() + start, static_cast<qsizetype>(contents.size() - start));
                read.contents = qUncompress(packed).toStdString();
            }
            pages.push_back(std::move(read));
        }
        return pages;
    }

    // What each page draws, in the document's order (see Painted).
    static std::vector<std::vector<std::string>> PagesPainted(const std::filesystem::path& path)
    {
        std::vector<std::vector<std::string>> pages;
        for (const auto& page : PdfPagesOf(path))
            pages.push_back(page.contents.empty() ? std::vector<std::string>{"no contents"} : Painted(page.contents));
        return pages;
    }

    // Where a page's contents paint lines and shapes, in the page's own
    // points: every path painted, through the transforms in force.
    static QRectF PaintedExtents(const std::string& contents)
    {
        QTransform transform;
        std::vector<QTransform> saved;
        std::vector<double> operands;
        std::vector<QPointF> path;
        QRectF painted;
        const std::regex token(R"(<[^>]*>|\([^)]*\)|\[[^\]]*\]|/[A-Za-z]+[0-9]*|[-+.0-9]+|[A-Za-z*']+)");
        for (std::sregex_iterator at(contents.begin(), contents.end(), token), end; at != end; ++at) {
            const std::string word = at->str();
            if (std::isdigit(static_cast<unsigned char>(word.back())) != 0 && !word.starts_with('/')) {
                operands.push_back(std::stod(word));
                continue;
            }
            const auto point = [&](std::size_t i) { return transform.map(QPointF(operands[i], operands[i + 1])); };
            if (word == "q") {
                saved.push_back(transform);
            } else if (word == "Q" && !saved.empty()) {
                transform = saved.back();
                saved.pop_back();
            } else if (word == "cm" && operands.size() >= 6) {
                const auto& m = operands;
                const auto n = m.size() - 6;
                transform = QTransform(m[n], m[n + 1], m[n + 2], m[n + 3], m[n + 4], m[n + 5]) * transform;
            } else if ((word == "m" || word == "l" || word == "c" || word == "v" || word == "y") &&
                       operands.size() >= 2) {
                for (std::size_t i = 0; i + 1 < operands.size(); i += 2) path.push_back(point(i));
            } else if (word == "re" && operands.size() >= 4) {
                path.push_back(transform.map(QPointF(operands[0], operands[1])));
                path.push_back(transform.map(QPointF(operands[0] + operands[2], operands[1] + operands[3])));
            } else if (word == "n" || word == "W" || word == "W*") {
                if (word == "n") path.clear();
            } else if (word == "S" || word == "s" || word == "f" || word == "F" || word == "f*" || word == "B" ||
                       word == "B*" || word == "b" || word == "b*") {
                for (const auto& at : path) painted |= QRectF(at, QSizeF(0.001, 0.001));
                path.clear();
            }
            operands.clear();
        }
        return painted;
    }

    // Each painting operator of a page's contents with the path or text it
    // paints and the graphics state it paints in. Two writers may set the
    // state in different steps (a page written on its own thread begins from
    // another state) and paint the same. Each part of a PDF written on
    // several threads has fonts of its own, which name and number their
    // glyphs apart: names lose their numbers, glyphs keep their count.
    static std::vector<std::string> Painted(const std::string& contents)
    {
        // The operands last given to each state operator, the transform and
        // the clip made so far.
        struct State {
            std::map<std::string, std::string> set;
            std::string transform, clip;
        };
        const auto inForce = [](const State& state, std::initializer_list<const char*> operators) {
            std::string text = " | " + state.transform + "| " + state.clip + "|";
            for (const char* op : operators) {
                const auto found = state.set.find(op);
                if (found != state.set.end()) text += " " + found->second + op;
            }
            return text;
        };
        std::vector<State> saved;
        State state;
        std::string path;
        std::string operands;
        std::vector<std::string> painted;
        const std::regex token(R"(<[^>]*>|\([^)]*\)|\[[^\]]*\]|/[A-Za-z]+[0-9]*|[-+.0-9]+|[A-Za-z*']+)");
        const std::regex glyph("[0-9A-Fa-f]");
        const std::set<std::string> setters{"w", "J", "j", "d", "M", "SCN", "SC", "CS", "scn", "sc", "cs", "gs", "Tf"};
        const std::set<std::string> pathParts{"m", "l", "c", "re", "h", "v", "y"};
        for (std::sregex_iterator at(contents.begin(), contents.end(), token), end; at != end; ++at) {
            std::string word = at->str();
            if (word.starts_with('<')) word = std::regex_replace(word, glyph, "x");
            if (word.starts_with('/')) word.erase(word.find_last_not_of("0123456789") + 1);
            if (!std::isalpha(static_cast<unsigned char>(word.front())) && word != "'") {
                operands += word + " ";
                continue;
            }
            const std::string call = operands + word;
            if (word == "q") {
                saved.push_back(state);
            } else if (word == "Q") {
                if (!saved.empty()) state = saved.back();
                if (!saved.empty()) saved.pop_back();
            } else if (word == "cm") {
                state.transform += call + " ";
            } else if (setters.contains(word)) {
                state.set[word] = operands;
            } else if (pathParts.contains(word)) {
                path += call + " ";
            } else if (word == "W" || word == "W*") {
                state.clip += path + call + " ";
            } else if (word == "n") {
                path.clear();
            } else if (word == "S" || word == "s") {
                painted.push_back(path + call + inForce(state, {"w", "J", "j", "d", "M", "CS", "SC", "SCN", "gs"}));
                path.clear();
            } else if (word == "f" || word == "F" || word == "f*") {
                painted.push_back(path + call + inForce(state, {"cs", "sc", "scn", "gs"}));
                path.clear();
            } else if (word == "B" || word == "B*" || word == "b" || word == "b*") {
                painted.push_back(
                    path + call +
                    inForce(state, {"w", "J", "j", "d", "M", "CS", "SC", "SCN", "cs", "sc", "scn", "gs"}));
                path.clear();
            } else if (word == "Tj" || word == "TJ" || word == "'") {
                painted.push_back(call + inForce(state, {"Tf", "cs", "sc", "scn", "gs"}));
            } else {
                painted.push_back(call); // text placement and anything else, as it stands
            }
            operands.clear();
        }
        return painted;
    }

    // Prints the song to the PDF file on the given number of threads.
    void PrintTo(const std::filesystem::path& pdf, int threads)
    {
        ScopedEnvironment environment;
        environment.Set("QS_PAINT_THREADS", std::to_string(threads));
        AnswerPrintDialogs([&pdf](int, dlg::PrintDialogRequest& request) {
            request.printer->setOutputFormat(QPrinter::PdfFormat);
            request.printer->setOutputFileName(QString::fromStdString(pdf.string()));
        });
        frame->CMPrint();
    }

    std::vector<int> asked;
    int offered{0};
};

TEST_F(FramePrintTest, TheSongPrintsToAPdfFileAndTheScreenKeepsItsPage)
{
    song->AddToList(test::MakeTextAt(Services(), track, {2000, 3000}, 3, "Coda",
                                     SharedFont(context.DialogMemory().GetDefaultFont()), 0));
    const auto pdf = test::ShownPicture("printed_song").replace_extension(".pdf");
    AnswerPrintDialogs([&pdf](int, dlg::PrintDialogRequest& request) {
        request.printer->setOutputFormat(QPrinter::PdfFormat);
        request.printer->setOutputFileName(QString::fromStdString(pdf.string()));
    });
    frame->CMPrint();
    EXPECT_EQ(asked, std::vector<int>{dlg::kPrintDialogId});
    EXPECT_EQ(offered, 3) << "a text on page 3 is printed after the music's one page";
    EXPECT_EQ(PdfPages(pdf), 3);
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 1);
}

// Pages are written on several threads and joined; each comes out as the
// printer draws it on one, in its place.
TEST_F(FramePrintTest, APdfWrittenOnSeveralThreadsHasThePagesDrawnOnOne)
{
    for (int i = 16; i < 700; ++i)
        AddNote({.tick = i * 240, .pitch = 28 + i % 9, .duration = 240, .stave = stave, .track = track});
    for (int page = 2; page <= 6; page += 2)
        song->AddToList(test::MakeTextAt(Services(), track, {2000, 3000}, page, "Page " + std::to_string(page),
                                         SharedFont(context.DialogMemory().GetDefaultFont()), 0));
    const auto direct = test::ShownPicture("printed_on_one_thread").replace_extension(".pdf");
    const auto parallel = test::ShownPicture("printed_on_three_threads").replace_extension(".pdf");
    PrintTo(direct, 1);
    PrintTo(parallel, 3);
    const auto expected = PagesPainted(direct);
    ASSERT_EQ(expected.size(), 6U);
    const auto painted = PagesPainted(parallel);
    ASSERT_EQ(painted.size(), expected.size());
    for (std::size_t page = 0; page < expected.size(); ++page)
        EXPECT_EQ(painted[page], expected[page]) << "page " << page + 1;
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 1);
}

// Fourteen staves do not fit one page: the bars go on a page for each group
// of staves, and the printout has both, as the screen does.
TEST_F(FramePrintTest, EveryStaveGroupOfTheLastBarsIsPrinted)
{
    for (int i = 1; i < 14; ++i) AddStave("Stave " + std::to_string(i + 1), i, ClefType::Treble);
    const auto pdf = test::ShownPicture("printed_stave_groups").replace_extension(".pdf");
    PrintTo(pdf, 1);
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 1);
}

// A tempo after the last note, on a later page, is printed with its page.
TEST_F(FramePrintTest, AMarkAfterTheLastNoteIsPrintedOnItsPage)
{
    const Tick late = 240 * 4 * 200;
    song->AddToList(test::MakeTempoAt(Services(), late, 90));
    auto* details = PageDetailsOf(context);
    ASSERT_NE(details, nullptr);
    const int pages = details->PagesNeeded(OutputDeviceType::Printer, late);
    ASSERT_GT(pages, 1);
    const auto pdf = test::ShownPicture("printed_late_tempo").replace_extension(".pdf");
    PrintTo(pdf, 1);
    EXPECT_EQ(offered, pages);
    EXPECT_EQ(PdfPages(pdf), pages);
}

// A play marker far after the music prints no empty pages up to it.
TEST_F(FramePrintTest, APlayMarkerAfterTheMusicAddsNoPages)
{
    auto& markers = song->GetMarkers();
    markers.SetPlaced(PlayMarkerKind::PlayTo, true);
    SetMarkerTick(markers, PlayMarkerKind::PlayTo, 240 * 4 * 200);
    const auto pdf = test::ShownPicture("printed_play_to").replace_extension(".pdf");
    PrintTo(pdf, 1);
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(PdfPages(pdf), 1);
}

// The printer's layout counts the pages: a stave hidden on the screen and
// printed makes fourteen staves that need two pages, where the screen shows
// thirteen on one.
TEST_F(FramePrintTest, PagesAreCountedAsThePrinterLaysThemOut)
{
    for (int i = 1; i < 14; ++i) AddStave("Stave " + std::to_string(i + 1), i, ClefType::Treble);
    test::SetStaveVisible(stave, false);
    auto* details = PageDetailsOf(context);
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(details->PagesNeeded(OutputDeviceType::Screen, song->GetSongEnd()), 1);
    const auto pdf = test::ShownPicture("printed_hidden_stave").replace_extension(".pdf");
    PrintTo(pdf, 1);
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(PdfPages(pdf), 2);
}

// The visible flag is the screen's: a stave hidden there prints as it prints
// when shown, with its staff lines, bar lines, brace and title and, the top
// one, the bar numbers, not its clef and notes floating on blank paper.
TEST_F(FramePrintTest, AStaveHiddenOnTheScreenPrintsWhole)
{
    const auto lower = AddStave("Bass", 1, ClefType::Bass);
    test::SetBraceToLast(lower, true);
    for (int i = 0; i < 8; ++i)
        AddNote({.tick = i * 480, .pitch = 22 - i % 4, .duration = 480, .stave = lower, .track = track});
    song->GetNumbering().startBarNumber = 1;
    song->GetNumbering().barNumberType = BarNumberType::All;
    const auto shown = test::ShownPicture("printed_staves_shown").replace_extension(".pdf");
    PrintTo(shown, 1);
    const auto expected = PagesPainted(shown);
    ASSERT_EQ(expected.size(), 1U);
    for (const auto& [hidden, name] : {std::pair{stave, "top"}, std::pair{lower, "lower"}}) {
        test::SetStaveVisible(hidden, false);
        const auto pdf = test::ShownPicture(std::string("printed_hidden_") + name + "_stave").replace_extension(".pdf");
        PrintTo(pdf, 1);
        const auto painted = PagesPainted(pdf);
        EXPECT_TRUE(painted == expected) << "the " << name << " stave hidden on the screen prints "
                                         << (painted.empty() ? 0 : painted[0].size()) << " operations, shown "
                                         << expected[0].size();
        test::SetStaveVisible(hidden, true);
    }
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
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 1);
}

// Counting the pages lays the last one out; the page shown behind the
// dialog keeps its own lines, which the ruler and the status bar read.
TEST_F(FramePrintTest, ThePageShownKeepsItsLinesWhileThePrintDialogIsOpen)
{
    test::FillPagesPastTheFirst(*this, stave, track);
    DisplayListOf(context)->SetRebuild(true);
    frame->grab();
    const auto lines = ScreenLineStarts(context);
    ASSERT_FALSE(lines.empty());
    std::vector<Tick> duringTheDialog;
    // The dialog lets the page paint behind it, as a modal dialog's own events do.
    AnswerPrintDialogs(
        [&](int, dlg::PrintDialogRequest&) {
            frame->grab();
            duringTheDialog = ScreenLineStarts(context);
        },
        platform::Answer::Cancel);
    frame->CMPrint();
    ASSERT_GT(offered, 1) << "the song fills more than one page";
    EXPECT_EQ(duringTheDialog, lines) << "the lines of the first page, behind the dialog";
    frame->grab();
    EXPECT_EQ(ScreenLineStarts(context), lines);
}

// Print prints on the song's paper, whatever the printer held before: each
// paper and orientation gives pages of its size, with every line on them.
TEST_F(FramePrintTest, EveryPaperAndOrientationPrintsOnItsOwnSize)
{
    for (int i = 16; i < 200; ++i)
        AddNote({.tick = i * 240, .pitch = 28 + i % 9, .duration = 240, .stave = stave, .track = track});
    const struct {
        const char* name;
        geom::Size<int> paper; // fiftieths of a millimetre
        QSizeF points;
    } papers[] = {{"a4_portrait", {10500, 14850}, {595.3, 841.9}},
                  {"a4_landscape", {14850, 10500}, {841.9, 595.3}},
                  {"letter_portrait", {10795, 13970}, {612, 792}},
                  {"letter_landscape", {13970, 10795}, {792, 612}}};
    IPageSize* size = context.PageGeometry().GetPageSize();
    ASSERT_NE(size, nullptr);
    for (const auto& paper : papers) {
        size->SetPaperSize(paper.paper);
        if (auto* list = DisplayListOf(context)) list->SetRebuild(true);
        const auto pdf = test::ShownPicture(std::string("printed_on_") + paper.name).replace_extension(".pdf");
        PrintTo(pdf, 1);
        const auto pages = PdfPagesOf(pdf);
        ASSERT_FALSE(pages.empty()) << paper.name;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const QRectF box = pages[page].mediaBox;
            EXPECT_NEAR(box.width(), paper.points.width(), 1.0) << paper.name << " page " << page + 1;
            EXPECT_NEAR(box.height(), paper.points.height(), 1.0) << paper.name << " page " << page + 1;
            const QRectF painted = PaintedExtents(pages[page].contents);
            EXPECT_GT(painted.width(), box.width() / 2) << paper.name << ": the lines run across the page";
            EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(painted))
                << paper.name << " page " << page + 1 << ": painted " << painted.left() << "," << painted.top()
                << " to " << painted.right() << "," << painted.bottom() << " on " << box.width() << " by "
                << box.height();
        }
    }
}

// Copies are printed: a PDF file holds the pages that many times, collated
// or each page in a row.
TEST_F(FramePrintTest, CopiesPrintThePagesThatManyTimes)
{
    song->AddToList(test::MakeTextAt(Services(), track, {2000, 3000}, 2, "Coda",
                                     SharedFont(context.DialogMemory().GetDefaultFont()), 0));
    const auto once = test::ShownPicture("printed_once").replace_extension(".pdf");
    PrintTo(once, 1);
    const auto pages = PagesPainted(once);
    ASSERT_EQ(pages.size(), 2U);
    for (const bool collate : {true, false}) {
        for (const int threads : {1, 3}) {
            const auto pdf = test::ShownPicture(std::string("printed_twice_") + (collate ? "collated_" : "") +
                                                std::to_string(threads))
                                 .replace_extension(".pdf");
            ScopedEnvironment environment;
            environment.Set("QS_PAINT_THREADS", std::to_string(threads));
            AnswerPrintDialogs([&pdf, collate](int, dlg::PrintDialogRequest& request) {
                request.printer->setOutputFormat(QPrinter::PdfFormat);
                request.printer->setOutputFileName(QString::fromStdString(pdf.string()));
                request.printer->setCopyCount(2);
                request.printer->setCollateCopies(collate);
            });
            frame->CMPrint();
            const auto expected = collate ? std::vector{pages[0], pages[1], pages[0], pages[1]}
                                          : std::vector{pages[0], pages[0], pages[1], pages[1]};
            EXPECT_TRUE(PagesPainted(pdf) == expected) << (collate ? "collated" : "not collated") << " on " << threads;
        }
    }
}

// What Page Setup gives the song is the paper Print prints on.
TEST_F(FramePrintTest, PrintUsesThePaperOfPageSetup)
{
    interaction.SetDialogHandler([](int id, std::any& record) {
        auto* args = dlg::RecordOf<dlg::PageSetupArgs>(record);
        if (args == nullptr) return platform::Answer::Cancel;
        args->paper.Select("A4");
        args->orientation = 1;
        args->width = dlg::UnitLengthText(14850, args->unitFactor);
        args->height = dlg::UnitLengthText(10500, args->unitFactor);
        return id == dlg::kPageSetupDialogId ? platform::Answer::Ok : platform::Answer::Cancel;
    });
    frame->CMPageSetup();
    EXPECT_EQ(context.PageGeometry().GetPageSize()->GetPaperSize(), (geom::Size<int>{14850, 10500}));
    QRectF printed;
    AnswerPrintDialogs(
        [&printed](int, dlg::PrintDialogRequest& request) {
            printed = request.printer->pageLayout().fullRect(QPageLayout::Millimeter);
        },
        platform::Answer::Cancel);
    frame->CMPrint();
    EXPECT_NEAR(printed.width(), 297.0, 0.01);
    EXPECT_NEAR(printed.height(), 210.0, 0.01);
}

} // namespace
} // namespace qs::test
