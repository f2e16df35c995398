// The main window's stave and track commands, and the dialogs a double
// click on a stave, a lyric, a text or a guitar chord opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <optional>
#include <vector>

#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/tabargs.h"
#include "qscore/editors/staves/editstaveargs.h"
#include "qscore/editors/staves/stavetitleargs.h"
#include "qscore/editors/texts/lyricargs.h"
#include "qscore/editors/texts/selectedlyricsargs.h"
#include "qscore/editors/texts/textargs.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/markings/text.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/tools/kindgestures.h"
#include "qscore/tools/musictoolmanager.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/kindcalls.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkitkinds.h"
#include "ui/songonpage.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

using test::Gestures;

// Runs stave and track commands and double clicks through a real main window on a small song of
// one track, one stave and eight notes. The scripted interaction stands in for the user: it notes
// the id of a dialog asked for and cancels it, so tests compare the ids in opened with the order
// of their clicks or commands. Other tests read the song, the page's view state and the undo
// caption after a command. The context is handed the address of the fixture's own tool manager, so
// teardown has an order to keep.
class FrameStaveCommandsTest : public ::testing::Test, public test::SongKit {
protected:
    FrameStaveCommandsTest()
    {
        test::StartSongOnPage(*this);
        context.KeepToolManager(&tools);
        track = AddTrack("Piano");
        stave = SongKit::AddStave("Melody", 0, ClefType::Treble);
        // Ticks run from 0 to 1680 in steps of 240, and pitches from 30 to 35, then 30 and 31
        // again. The track deletion test counts on there being exactly eight.
        for (int i = 0; i < 8; ++i)
            AddNote({.tick = i * 240, .pitch = 30 + i % 6, .duration = 240, .stave = stave, .track = track});
        frame = std::make_unique<QSFrameWindow>(context, "", &interaction);
        frame->resize(900, 700);
        frame->show();
        QApplication::processEvents();
        // Cancel ends the dialog without values being entered, so a test learns just which dialog
        // was asked for, and in what order.
        interaction.SetDialogHandler([this](int id, std::any&) {
            opened.push_back(id);
            return platform::Answer::Cancel;
        });
    }
    // The window goes first, while the tool manager is still registered. The context belongs to a
    // base class and outlives the members, so it must let go of the pointer before tools is
    // destroyed.
    ~FrameStaveCommandsTest() override
    {
        frame.reset();
        context.KeepToolManager(nullptr);
    }

    PageWindow& Page() { return frame->GetWorkWindow().GetPageWindow(); }
    [[nodiscard]] std::string UndoCaption() const { return undoManager.GetUndo().GetUndoCaption(); }

    // Double-clicks where the page shows the object.
    void DoubleClick(const MusicObjectImpl& object)
    {
        // Pending events and the back buffer come before the search, because the position is read
        // from the page's display list.
        QApplication::processEvents();
        (void)Page().BackBuffer();
        std::optional<geom::Point<int>> at;
        DisplayListOf(context)->ForEachIf(
            [&](const std::shared_ptr<IDisplayable>& part) {
                // An object may be shown by several parts; the first one found gives the place to
                // click.
                if (!at) at = part->GetPosition();
            },
            [&](const std::shared_ptr<IDisplayable>& part) { return part->GetMusicObject().get() == &object; });
        // A failed assertion leaves only this helper, not the calling test, which then also misses
        // an id in opened.
        ASSERT_TRUE(at) << object.GetTypeName() << " is not shown";
        std::optional<geom::Point<int>> pixel;
        // The position is in logical units and the mouse needs pixels; the conversion depends on
        // the mapping of the page's device context, which is at hand only inside this callback.
        Page().DrawOnPage([&](platform::Dc& dc) { pixel = dc.LPtoDP(*at); });
        QTest::mouseDClick(Page().viewport(), Qt::LeftButton, {}, QPoint(pixel->x, pixel->y));
    }

    MusicToolManager tools{&context, &notifier, {}};
    test::ScriptedUserInteraction interaction;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::unique_ptr<QSFrameWindow> frame;
    std::vector<int> opened;
};

TEST_F(FrameStaveCommandsTest, ADoubleClickOpensTheDialogOfWhatWasClicked)
{
    context.SupportLists().GetGuitarTabs().push_back(std::make_shared<GuitarTabDefinition>("Am", "", ""));
    LogFont font = context.DialogMemory().GetDefaultFont();
    const auto lyric = Add<Lyric>(track, stave, Tick{2400}, 15, 0, "la", SharedFont(font), 1);
    const auto text = Add<Text>(track, geom::Point<int>{2000, 3000}, 1, "Fine", SharedFont(font), 0);
    const auto tab = Add<GuitarTab>(track, stave, Tick{960}, 45, "Am", true, true, ObjectType::GuitarTab);
    DoubleClick(*lyric);
    DoubleClick(*text);
    DoubleClick(*tab);
    // The stave and its title are not clicked on the page: the gesture is called directly, and the
    // display type alone tells the two dialogs apart.
    Gestures(*stave).LButtonDblClk(context, *stave, {}, DisplayObjectType::Stave);
    Gestures(*stave).LButtonDblClk(context, *stave, {}, DisplayObjectType::StaveTitle);
    // Comparing the whole list also catches a click that opens a second dialog or none.
    EXPECT_EQ(opened, (std::vector<int>{dlg::kLyricDialogId, dlg::kTextDialogId, dlg::kTabDialogId,
                                        dlg::kEditStaveDialogId, dlg::kStaveTitleDialogId}));
}

TEST_F(FrameStaveCommandsTest, AddingStavesAndTracksIsOneUndoStepEach)
{
    ASSERT_TRUE(frame->DispatchCommand(358));
    ASSERT_EQ(song->GetStaves().size(), 2U);
    EXPECT_EQ(song->GetStaves().back()->GetName(), "Untitled Stave 2");
    EXPECT_EQ(UndoCaption(), "Add Stave");
    ASSERT_TRUE(frame->DispatchCommand(460));
    ASSERT_EQ(song->GetTracks().size(), 2U);
    EXPECT_EQ(song->GetTracks().back()->GetName(), "Untitled Track 0");
    EXPECT_EQ(UndoCaption(), "Add Track");
    // One undo for each command must be enough to return to the fixture's single stave and track;
    // a command split into two steps would leave something behind.
    song->Undo();
    song->Undo();
    EXPECT_EQ(song->GetStaves().size(), 1U);
    EXPECT_EQ(song->GetTracks().size(), 1U);
}

// The window hands the page's positions over: the current position and the
// marker that stood on the stave go to one that stays.
TEST_F(FrameStaveCommandsTest, DeleteStaveTakesThePagesPositionsOffTheStaveThatGoes)
{
    // A second stave has to exist, or the positions would have nowhere to go.
    const auto other = SongKit::AddStave("Bass", 1, ClefType::Bass);
    PageViewState& state = context.Ports().GetStateFactory()->GetState();
    state.current.stave = stave;
    state.marker.stave = stave;
    ASSERT_TRUE(frame->DispatchCommand(354));
    EXPECT_EQ(UndoCaption(), "Delete Stave");
    ASSERT_EQ(song->GetStaves().size(), 1U);
    // Comparing with the remaining stave also catches a reference left on the deleted one, even if
    // the undo list keeps that stave alive.
    EXPECT_EQ(state.current.stave.lock(), other);
    EXPECT_EQ(state.marker.stave.lock(), other);
}

TEST_F(FrameStaveCommandsTest, DeletingATrackTakesItsObjectsWithItAndUndoBringsThemBack)
{
    const auto other = AddTrack("Organ");
    // This note shares the stave with the eight others, so the count of 1 after the deletion shows
    // that objects go by track, not by stave.
    AddNote({.tick = 0, .pitch = 35, .duration = 240, .stave = stave, .track = other});
    // Making the doomed track current forces the deletion to pass that role on to the other track.
    song->SetCurrentTrack(track);
    frame->DeleteTrack(track);
    EXPECT_EQ(UndoCaption(), "Delete Track");
    ASSERT_EQ(song->GetTracks().size(), 1U);
    EXPECT_EQ(song->GetTracks().front(), other);
    EXPECT_EQ(song->GetCurrentTrack().lock(), other);
    EXPECT_EQ(song->CountObjectsOfType(ObjectType::Note), 1);
    song->Undo();
    // Back in its place, and current again.
    EXPECT_EQ(song->GetTracks(), (TrackVector{track, other}));
    EXPECT_EQ(song->GetCurrentTrack().lock(), track);
    EXPECT_EQ(song->CountObjectsOfType(ObjectType::Note), 9);
    // Redo has to hand over the current track again, not just remove the track and its notes.
    song->Redo();
    EXPECT_EQ(song->GetTracks(), TrackVector{other});
    EXPECT_EQ(song->GetCurrentTrack().lock(), other);
}

TEST_F(FrameStaveCommandsTest, EditSelectedGoesToTheLyricsDialogWhenOnlyLyricsAreSelected)
{
    const auto lyric =
        Add<Lyric>(track, stave, Tick{480}, 25, 0, "la", SharedFont(context.DialogMemory().GetDefaultFont()), 1);
    song->GetSelectList().AddObject(lyric);
    // Two command ids lead to the same dialog; the first is cancelled, and the lyric is still
    // selected for the second.
    ASSERT_TRUE(frame->DispatchCommand(216));
    ASSERT_TRUE(frame->DispatchCommand(32808));
    EXPECT_EQ(opened, (std::vector<int>{dlg::kSelectedLyricsDialogId, dlg::kSelectedLyricsDialogId}));
}

} // namespace
} // namespace qs
