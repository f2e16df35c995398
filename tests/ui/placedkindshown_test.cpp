// Every kind the user places through its tool shows whole on the page at
// once: the page after the placement is the page View > Refresh builds anew.
#include <gtest/gtest.h>

#include <QTest>

#include <any>
#include <cstddef>
#include <memory>
#include <string>

#include "qscore/context/displayini.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/tempoargs.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/objects/objectfactory.h"
#include "qscore/panes/statusedit.h"
#include "qscore/panes/statuswindow.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

constexpr int kRefresh = 662;
constexpr int kPlacingNoteTool = 2, kPlacingLyricTool = 13, kPlacingTextTool = 14;

class PlacedKindShownTest : public test::PaletteFixture {
protected:
    PlacedKindShownTest()
    {
        song->SetCurrentTrack(track);
        // MIDI events and tempo marks show on the page.
        context.ViewSettings().GetDisplayIni()->midiEvents = 200;
        // A tempo mark is given its beats per minute; every other dialog is confirmed as it opens.
        interaction.SetDialogHandler([](int id, std::any& record) {
            if (auto* tempo = dlg::RecordOf<dlg::TempoArgs>(record); tempo && id == dlg::kTempoDialogId)
                tempo->tempo = 96;
            return platform::Answer::Ok;
        });
        AddSymbol("Segno", "S");
        context.SupportLists().GetGuitarTabs().push_back(std::make_shared<GuitarTabDefinition>("Am7", "", ""));
        // The page as the user finds it, built from the song as it stands.
        EXPECT_TRUE(frame->DispatchCommand(kRefresh));
        Settle();
    }

    // Typed into the status bar's edit box as the user types, the window
    // painting between the keys: each syllable, Tab between them and Enter
    // at the end.
    void TypeInBox(const std::string& first, const std::string& second = {})
    {
        auto& box = frame->GetStatusWindow().GetEdit();
        const auto type = [&](const std::string& text) {
            for (const char letter : text) {
                QTest::keyClick(&box, letter);
                Settle();
            }
        };
        type(first);
        if (!second.empty()) {
            QTest::keyClick(&box, Qt::Key_Tab);
            Settle();
            type(second);
        }
        QTest::keyClick(&box, Qt::Key_Return);
    }
};

// A kind the user chooses on a palette and places with a click.
struct PaletteKind {
    const char* palette;
    int button;
    const char* kind;
    Tick tick;
    NotePitch pitch;
};

class PaletteKindShownTest : public PlacedKindShownTest {
protected:
    // Each kind chosen on its palette and placed with a click, the page looked at after each.
    template <std::size_t N>
    void PlaceEach(const PaletteKind (&cases)[N])
    {
        for (const auto& c : cases) {
            Click(Shown(c.palette), c.button);
            ClickOnPage(c.tick, c.pitch);
            ExpectShownAsRefreshShows(std::string("placed_") + c.kind);
            ChooseTool(IMusicTool::kPointer);
        }
    }
};

TEST_F(PaletteKindShownTest, EachKindPlacedThroughAPaletteShowsWholeAtOnce)
{
    const PaletteKind cases[] = {
        {"Notes", 2107, "note", 1440, 40},
        {"Rests", 2802, "rest", 1560, 35},
        {"Dyn.", 2906, "dynamic", 960, 26},
        {"Ornaments", 2600, "ornament", 720, 42},
        {"Play Marks", 2700, "play_marker", 480, 35},
        {"Regions", 3000, "pedal_region", 240, 26},
        {"Regions", 3001, "pedal_up_region", 1200, 26},
        {"Regions", 3010, "repeat_region", 1440, 46},
        {"Regions", 3011, "repeat_continue", 2640, 46},
        {"Regions", 3014, "multibar_rest", 2880, 35},
        {"Regions", 3012, "blank_space", 2160, 35},
        {"Regions", 3013, "custom_space", 2400, 35},
        {"Regions", 3002, "double_bar", 1920, 35},
        {"Regions", 3004, "repeat_start", 2880, 35},
        {"Regions", 3005, "repeat_end", 3360, 35},
        {"Clefs", 2401, "clef", 2160, 35},
        {"Key Sigs", 2208, "key_signature", 2400, 35},
        {"Time Signatures", 2304, "time_signature", 2880, 35},
        {"Regions", 3003, "end_of_song", 3600, 35},
    };
    PlaceEach(cases);
}

TEST_F(PaletteKindShownTest, EventsAndTempoMarksShowWholeAtOnce)
{
    const PaletteKind cases[] = {
        {"Midi", 3100, "controller", 240, 33},       {"Midi", 3101, "pitch_wheel", 480, 33},
        {"Midi", 3102, "channel_pressure", 720, 33}, {"Midi", 3103, "sysex", 960, 33},
        {"Midi", 3200, "tempo", 1200, 44},
    };
    PlaceEach(cases);
}

// A hairpin or octave line placed from its palette spans the minimum span
// from where it lands, and the sign at its start shows whole.
TEST_F(PaletteKindShownTest, HairpinsAndOctaveLinesShowWholeAtOnce)
{
    const PaletteKind cases[] = {
        {"Regions", 3006, "crescendo", 480, 27},
        {"Regions", 3007, "decrescendo", 1680, 27},
        {"Regions", 3008, "low_octave", 720, 25},
        {"Regions", 3009, "high_octave", 960, 46},
    };
    PlaceEach(cases);
}

// An event's or a tempo mark's outline under the mouse at the page's right
// edge goes when the mouse leaves the page for the scroll bar beside it, as
// it goes when the mouse leaves the window.
TEST_F(PaletteKindShownTest, AnOutlineAtThePagesEdgeGoesWhenTheMouseMovesOntoTheScrollBar)
{
    for (const int button : {3100, 3200}) {
        SCOPED_TRACE(button);
        Click(Shown("Midi"), button);
        const QPoint edge(Surface()->width() - 3, PixelOfNote(0, 44).y());
        Move(edge - QPoint(5, 0));
        Move(edge);
        const auto tool = context.Ports().GetCurrentTool();
        ASSERT_TRUE(tool && tool->IsUserCursorShown());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Surface(), &leave);
        EXPECT_FALSE(tool->IsUserCursorShown());
        ExpectNothingLeftOnPage();
        ChooseTool(IMusicTool::kPointer);
    }
}

// The signs of the user's lists go to the note tool as their palettes hand them over.
TEST_F(PlacedKindShownTest, AUserSymbolAndAGuitarChordShowWholeAtOnce)
{
    const struct {
        const char* kind;
        std::shared_ptr<MusicObjectImpl> object;
    } cases[] = {
        {"symbol", objectfactory::MakeSymbol(Services(), "Segno")},
        {"guitar_chord", markingfactory::MakeGuitarTab(Services(), "Am7")},
    };
    Tick tick = 960;
    for (const auto& c : cases) {
        auto tool = ChooseTool(kPlacingNoteTool);
        ASSERT_TRUE(tool);
        tool->PrepareNewObject(c.object);
        ClickOnPage(tick, 44);
        ExpectShownAsRefreshShows(std::string("placed_") + c.kind);
        ChooseTool(IMusicTool::kPointer);
        tick += 480;
    }
}

// Typed and stored with Enter, the syllables or the text stay on the page.
TEST_F(PlacedKindShownTest, ALyricAndATextShowWholeOnceEnterStoresThem)
{
    ChooseTool(kPlacingLyricTool);
    const QPoint below = PixelOfNote(480, PitchUtils::DisplayPitchToNotePitch(ClefType::Treble, PitchType::ByClef, 27));
    Move(below);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, below);
    TypeInBox("Hel-", "lo");
    ExpectShownAsRefreshShows("placed_lyric");

    ChooseTool(kPlacingTextTool);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, {200, 40});
    TypeInBox("Allegro");
    ExpectShownAsRefreshShows("placed_text");
}

} // namespace
} // namespace qs
