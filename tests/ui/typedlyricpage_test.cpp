// A lyric typed as a user types it leaves the page as View > Refresh builds
// it, on shipped songs and imported files edited at random from the menus and
// palettes before, with no Refresh between: on any line of the page, its last
// line and last beat most often, so that Tab takes the marker over to the
// next line or page.
#include <gtest/gtest.h>

#include <QTest>

#include <any>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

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
#include "qscore/layout/layout.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/layout/ruler.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/statusedit.h"
#include "qscore/panes/statuswindow.h"
#include "qscore/panes/timesigpalette.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/filebytes.h"
#include "testsupport/foreignmidi.h"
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
        switch (Pick(random, 0, 4)) {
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
            Click(Shown<TimeSigPalette>(), 2300 + Pick(random, 0, 8));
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

    // The insertion marker below a stave on a line of the page, Space, the
    // words typed into the status bar's box with Tab between syllables, a
    // hyphened one among them, and Enter.
    std::string TypeLyric(std::mt19937& random)
    {
        const auto tick = TickOnPage(random);
        const auto stave = AnyStave(random);
        if (!tick || !stave) return "no lyric";
        const NotePitch below = PitchUtils::DisplayPitchToNotePitch(ClefType::Treble, PitchType::ByClef, 27);
        const auto at = PointOf(*tick, below, stave);
        if (!at) return "no lyric";
        frame->GetWorkWindow().GetPageWindow().SetMarkerAtPoint(*at, stave);
        context.Ports().GetStateFactory()->GetState().current.stave = stave;
        ChooseTool(kLyricTool);
        frame->DispatchCommand(test::kSpace);
        auto& box = frame->GetStatusWindow().GetEdit();
        const char* words[] = {"la", "lo-", "Hal", "le-", "lu-", "jah"};
        const int count = Pick(random, 1, 3);
        std::string typed;
        for (int i = 0; i < count; ++i) {
            if (i > 0) QTest::keyClick(&box, Qt::Key_Tab);
            // A hand slow enough that the page is painted between the keys, or quicker.
            if (Pick(random, 0, 1) == 1) Settle();
            const char* word = words[random() % std::size(words)];
            QTest::keyClicks(&box, word);
            typed += std::string(word) + " ";
        }
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Add Lyric");
        ChooseTool(IMusicTool::kPointer);
        return "lyric " + typed + "at " + std::to_string(*tick) + " page " +
               std::to_string(context.ViewSettings().GetCurrentPage());
    }
};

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
            for (int step = 0; step < kLyricsPerRun; ++step) {
                for (int edit = 0; edit < kEditsBetweenLyrics; ++edit) {
                    done += Edit(random) + ", ";
                    Settle();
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
