// A lyric typed as a user types it leaves the page as View > Refresh builds
// it, on shipped songs, imported files and real files of other programs
// edited at random from the menus and palettes before (inserted regions and
// long bars such as 7/4 most often), with no Refresh between: on any line of
// the page, its last line and last beat most often, so that Tab takes the
// marker over to the next line or page. Half the runs compare the page after
// every edit too.
#include <gtest/gtest.h>

#include <QTest>

#include <any>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/outputdevicetypeof.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/editors/edit/regionlengthargs.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/timesigargs.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/layout/ruler.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/statusedit.h"
#include "qscore/panes/statuswindow.h"
#include "qscore/panes/timesigpalette.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/songbars.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/filebytes.h"
#include "testsupport/foreignmidi.h"
#include "testsupport/realmidifiles.h"
#include "ui/commandids.h"
#include "ui/palettefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using test::kAutoLayout;
using test::kLyricTool;

class TypedLyricPageTest : public test::PaletteFixture {
protected:
    static constexpr int kPlacingNoteTool = 2;
    static constexpr int kEditsBetweenLyrics = 2;
    static constexpr int kLyricsPerRun = 6;

    [[nodiscard]] std::vector<fs::path> Songs()
    {
        std::vector<fs::path> files{test::BuildFolder() / "music" / "C major scale.qsw",
                                    test::BuildFolder() / "music" / "Waltz for two.qsw"};
        for (unsigned seed = 3; seed <= 4; ++seed) {
            files.push_back(folder / ("foreign" + std::to_string(seed) + ".mid"));
            test::WriteFileBytes(files.back(), test::MakeForeignMidiFile(seed, {.format = 1}).bytes);
        }
        // Real files of other programs, a few of them: each run is long.
        const auto real = test::RealMidiFiles();
        for (std::size_t i = 0; i < real.size(); i += std::max<std::size_t>(1, real.size() / 6))
            files.push_back(real[i]);
        return files;
    }

    static int Pick(std::mt19937& random, int low, int high)
    {
        return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
    }

    void AnswerDialogs(std::mt19937& random)
    {
        interaction.SetDialogHandler([&random](int, std::any& record) {
            if (auto* region = dlg::RecordOf<dlg::RegionLengthArgs>(record)) {
                region->length = std::to_string(Pick(random, 1, 2)) + ":0:0";
                region->staves = 1;
            } else if (auto* layout = dlg::RecordOf<dlg::AutoLayoutArgs>(record)) {
                layout->AutoBeam = Pick(random, 0, 1) == 1;
                layout->AutoRest = Pick(random, 0, 1) == 1;
            } else if (auto* metre = dlg::RecordOf<dlg::TimeSigArgs>(record)) {
                // A long bar, as 7/4, most often: it fills a line with few bars.
                metre->numerator = Pick(random, 0, 2) > 0 ? 7 : Pick(random, 5, 9);
                metre->denominator = Pick(random, 0, 3) == 0 ? 8 : 4;
            }
            return platform::Answer::Ok;
        });
    }

    [[nodiscard]] std::shared_ptr<Stave> AnyStave(std::mt19937& random)
    {
        const auto& staves = SongOf(context)->GetStaves();
        return staves.empty() ? nullptr : staves[random() % staves.size()];
    }

    // A tick on one of the page's lines, most often on the last line, and
    // then often on its last beat.
    [[nodiscard]] std::optional<Tick> TickOnPage(std::mt19937& random)
    {
        const auto& lines = LayoutOf(context)->GetRulers();
        if (lines.empty()) return std::nullopt;
        const int where = Pick(random, 0, 2);
        const auto& line = where > 0 ? lines.back() : lines[random() % lines.size()];
        const Tick start = line->GetStartTick();
        const Tick end = std::max(start + 1, line->GetEndTick());
        // The page's last beat: Tab then takes the marker over to the next page.
        if (where == 2) return std::max(start, end - 240);
        return start + static_cast<Tick>(random() % static_cast<unsigned>(end - start)) / 240 * 240;
    }

    // Where a note of the pitch at the tick stands on the stave, as the page lays it out.
    std::optional<geom::Point<int>> PointOf(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& stave)
    {
        std::optional<geom::Point<int>> at;
        frame->GetWorkWindow().GetPageWindow().DrawOnPage([&](platform::Dc& dc) {
            if (auto position =
                    LayoutOf(context)->CalcPosition(platform::OutputDeviceTypeOf(dc), tick, pitch, stave, false))
                at = *position;
        });
        return at;
    }

    // One edit from the menus or palettes, at a place on the page shown.
    std::string Edit(std::mt19937& random)
    {
        const auto tick = TickOnPage(random);
        const auto stave = AnyStave(random);
        if (!tick || !stave) return "nothing";
        auto& state = context.Ports().GetStateFactory()->GetState();
        state.marker.tick = *tick / 960 * 960;
        state.current.tick = state.marker.tick;
        state.current.stave = stave;
        // Region insertions and time signatures come twice as often: they move bars across lines and pages.
        const int kind = Pick(random, 0, 6);
        switch (kind == 5 ? 0 : kind == 6 ? 3 : kind) {
        case 0:
            frame->DispatchCommand(test::kInsertRegion);
            return "insert region";
        case 1:
            frame->DispatchCommand(test::kDeleteRegion);
            return "delete region";
        case 2:
            frame->DispatchCommand(kAutoLayout);
            return "auto layout";
        case 3: {
            // The palette's own signatures, or one the dialog asks for.
            Click(Shown<TimeSigPalette>(), 2300 + Pick(random, 0, 9));
            ClickOnPage(*tick / 960 * 960, 35, stave);
            ChooseTool(IMusicTool::kPointer);
            return "time signature";
        }
        default:
            ChooseTool(kPlacingNoteTool);
            ClickOnPage(*tick, static_cast<NotePitch>(Pick(random, 28, 40)), stave);
            ChooseTool(IMusicTool::kPointer);
            return "note";
        }
    }

    void ClickOnPage(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& stave)
    {
        const QPoint at = PixelOfNote(tick, pitch, stave);
        Move(at);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
        Settle();
    }

    // The insertion marker below the stave at the tick, Space, the words
    // typed into the status bar's box with Tab between syllables, and Enter;
    // the page painted between the keys where asked, as a slow hand has it.
    bool TypeAt(Tick tick, const std::shared_ptr<Stave>& stave, const std::vector<std::string>& words,
                const std::vector<bool>& paintedBefore = {})
    {
        const NotePitch below = PitchUtils::DisplayPitchToNotePitch(ClefType::Treble, PitchType::ByClef, 27);
        const auto at = PointOf(tick, below, stave);
        if (!at) return false;
        frame->GetWorkWindow().GetPageWindow().SetMarkerAtPoint(*at, stave);
        context.Ports().GetStateFactory()->GetState().current.stave = stave;
        ChooseTool(kLyricTool);
        frame->DispatchCommand(test::kSpace);
        auto& box = frame->GetStatusWindow().GetEdit();
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i > 0) QTest::keyClick(&box, Qt::Key_Tab);
            if (i < paintedBefore.size() && paintedBefore[i]) Settle();
            QTest::keyClicks(&box, QString::fromStdString(words[i]));
        }
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Add Lyric");
        ChooseTool(IMusicTool::kPointer);
        return true;
    }

    // Words typed below a stave on a line of the page, a hyphened one among them.
    std::string TypeLyric(std::mt19937& random)
    {
        const auto tick = TickOnPage(random);
        const auto stave = AnyStave(random);
        if (!tick || !stave) return "no lyric";
        const char* kWords[] = {"la", "lo-", "Hal", "le-", "lu-", "jah"};
        const int count = Pick(random, 1, 3);
        std::vector<std::string> words;
        std::vector<bool> painted;
        std::string typed;
        for (int i = 0; i < count; ++i) {
            words.emplace_back(kWords[random() % std::size(kWords)]);
            painted.push_back(Pick(random, 0, 1) == 1);
            typed += words.back() + " ";
        }
        if (!TypeAt(*tick, stave, words, painted)) return "no lyric";
        return "lyric " + typed + "at " + std::to_string(*tick) + " page " +
               std::to_string(context.ViewSettings().GetCurrentPage());
    }

    // The 7/4 the time signature palette's open button asks for, placed at the bar.
    void PlaceSevenFour(Tick bar)
    {
        interaction.SetDialogHandler([](int, std::any& record) {
            if (auto* metre = dlg::RecordOf<dlg::TimeSigArgs>(record)) {
                metre->numerator = 7;
                metre->denominator = 4;
            } else if (auto* region = dlg::RecordOf<dlg::RegionLengthArgs>(record)) {
                region->length = "1:0:0";
                region->staves = 1;
            }
            return platform::Answer::Ok;
        });
        Click(Shown<TimeSigPalette>(), 2309);
        ClickOnPage(bar, 35, SongOf(context)->GetStaves().front());
        ChooseTool(IMusicTool::kPointer);
    }

    // A bar's first tick, counted from 1 as the status bar shows it.
    Tick BarTick(Bar bar)
    {
        return SongBars(*SongOf(context), *context.Services().GetControlFlags()).BarToTick(bar - 1);
    }
};

// "C major scale" after a 7/4 signature and inserted regions: "la", Tab,
// "lo-", Enter under bar 9, and under the first and last bars of the first
// page's last line, where Tab takes the marker on to the next page; the page
// painted between the keys or not.
TEST_F(TypedLyricPageTest, ALyricTypedAfterSevenFourAndInsertedRegionsShowsAsRefreshBuildsIt)
{
    const auto file = test::BuildFolder() / "music" / "C major scale.qsw";
    for (const Bar sevenFourAt : {1, 2, 3, 5}) {
        for (const int regions : {0, 1, 3}) {
            for (const int where : {0, 1, 2}) {
                const bool painted = where != 1;
                SCOPED_TRACE(fmt::format("7/4 at bar {}, {} regions inserted, {}, {}", sevenFourAt, regions,
                                         where == 0   ? "under bar 9"
                                         : where == 1 ? "under the page's last line"
                                                      : "under the page's last bar",
                                         painted ? "painted between the keys" : "typed at once"));
                undoManager.ResetOperation();
                ASSERT_TRUE(frame->Open(file, FilterList::Default));
                Settle();
                PlaceSevenFour(BarTick(sevenFourAt));
                for (int i = 0; i < regions; ++i) {
                    auto& state = context.Ports().GetStateFactory()->GetState();
                    state.marker.tick = BarTick(2 + 2 * i);
                    state.current.tick = state.marker.tick;
                    state.current.stave = SongOf(context)->GetStaves().front();
                    frame->DispatchCommand(test::kInsertRegion);
                    Settle();
                }
                const auto& lines = LayoutOf(context)->GetRulers();
                ASSERT_FALSE(lines.empty());
                const auto& last = *lines.back();
                const Tick at = where == 0 ? BarTick(9)
                                : where == 1
                                    ? last.GetStartTick()
                                    : SongBars(*SongOf(context), *context.Services().GetControlFlags())
                                          .BarToTick(SongBars(*SongOf(context), *context.Services().GetControlFlags())
                                                         .TickToBar(last.GetEndTick() - 1));
                ASSERT_TRUE(TypeAt(at, SongOf(context)->GetStaves().front(), {"la", "lo-"}, {painted, painted}));
                ExpectShownAsRefreshShows(fmt::format("sevenfour_{}_{}_{}", sevenFourAt, regions, where));
                interaction.SetDialogHandler({});
            }
        }
    }
}

TEST_F(TypedLyricPageTest, EachLyricTypedAfterRandomEditsShowsAsRefreshBuildsIt)
{
    for (const auto& file : Songs()) {
        for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
            // The edits of the run before are left as they are: Open asks nothing.
            undoManager.ResetOperation();
            ASSERT_TRUE(frame->Open(file, FilterList::Default)) << file;
            std::mt19937 random(seed);
            AnswerDialogs(random);
            Settle();
            std::string done;
            const bool everyStep = seed % 2 == 0;
            for (int step = 0; step < kLyricsPerRun; ++step) {
                for (int edit = 0; edit < kEditsBetweenLyrics; ++edit) {
                    done += Edit(random) + ", ";
                    Settle();
                    if (!everyStep) continue;
                    SCOPED_TRACE(done);
                    ExpectShownAsRefreshShows(fmt::format("edited_{}_{}_{}", seed, step, edit));
                }
                done += TypeLyric(random);
                SCOPED_TRACE(done);
                ExpectShownAsRefreshShows("typed_lyric_" + std::to_string(seed) + "_" + std::to_string(step));
                done += ", ";
            }
            interaction.SetDialogHandler({});
        }
    }
}

} // namespace
} // namespace qs
