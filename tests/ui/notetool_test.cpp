#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscleancore/symbolindex.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/isong.h"
#include "qscore/tools/notetool.h"
#include "testsupport/kitstaves.h"
#include "testsupport/kitviews.h"
#include "testsupport/notesin.h"
#include "ui/toolfixture.h"

namespace qs {
namespace {

constexpr int kPlainNoteTool = 2;
constexpr int kMarkerTool = 3;

class NoteToolTest : public test::ToolFixture {
protected:
    // The note tool with a crotchet to place, as the note palette hands it over.
    std::shared_ptr<NoteTool> NoteToolWithCrotchet(int toolType = kPlainNoteTool)
    {
        auto tool = std::dynamic_pointer_cast<NoteTool>(ChooseTool(toolType));
        EXPECT_TRUE(tool);
        if (tool)
            tool->PrepareNewObject(
                test::ScoreObject(MakeNote({.tick = 0, .pitch = 30, .duration = 240, .stave = stave, .track = track})));
        return tool;
    }
    // The notes of the song by tick and pitch.
    std::multimap<Tick, NotePitch> Notes() const
    {
        std::multimap<Tick, NotePitch> notes;
        for (const auto& note : test::NotesIn(song->GetNoteList())) notes.emplace(note->GetTick(), note->GetPitch());
        return notes;
    }
    [[nodiscard]] bool HasNote(Tick tick, NotePitch pitch) const
    {
        const auto notes = Notes();
        const auto [first, last] = notes.equal_range(tick);
        return std::any_of(first, last, [pitch](const auto& entry) { return entry.second == pitch; });
    }
};

TEST_F(NoteToolTest, AClickPlacesTheNoteUnderTheMouseAsOneUndoableStep)
{
    NoteToolWithCrotchet();
    const QPoint at = PixelOfNote(480, 34);
    Move(at);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    EXPECT_EQ(song->GetNoteList().size(), 17U);
    EXPECT_TRUE(HasNote(480, 34));
    EXPECT_EQ(UndoCaption(), "Add Note");
    SaveShown("notetool_placed");

    song->Undo();
    EXPECT_EQ(song->GetNoteList().size(), 16U);
    EXPECT_FALSE(HasNote(480, 34));
}

// The click is the whole edit: the page holds the new note's parts as the
// press returns, with no step left open and nothing left for a later call.
TEST_F(NoteToolTest, APlacedNoteIsOnThePageAsThePressReturns)
{
    NoteToolWithCrotchet();
    const QPoint at = PixelOfNote(480, 34);
    Move(at);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), Surface()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(Surface(), &press);
    std::shared_ptr<const IMusicObjectView> placed;
    for (const auto& note : test::NotesIn(song->GetNoteList())) {
        if (note->GetTick() == 480 && note->GetPitch() == 34) placed = note;
    }
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(DisplayListOf(context)->WholePartOf(placed.get()), nullptr);
    EXPECT_FALSE(Page().Updater().HasPendingChanges());
    EXPECT_FALSE(undoManager.GetUndo().IsStepOpen());
    // The places the click held were mapped where the paint drew them.
    const QImage shown = Page().BackBuffer().copy();
    Page().Invalidate(false);
    EXPECT_EQ(Page().BackBuffer(), shown);
    Release(at);
}

// The top stave hidden on the screen keeps the place it had, where the stave
// below it is drawn now: a click there places the note on the stave drawn.
TEST_F(NoteToolTest, AClickWhereAHiddenStaveWasPlacesTheNoteOnTheStaveDrawnThere)
{
    const auto below = AddStave("Below", 1, ClefType::Treble);
    Settle();
    test::SetStaveVisible(stave, false);
    notifier.Notify(SignalType::RebuildPage); // as the stave dialog's OK does
    Settle();
    ASSERT_EQ(ViewOf(*below).GetScreenOffset(), ViewOf(*stave).GetScreenOffset());
    NoteToolWithCrotchet();
    const QPoint at = PixelOfNote(480, 34, below);
    ASSERT_NE(at, QPoint(-1, -1));
    Move(at);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    std::shared_ptr<const IMusicObjectView> placed;
    for (const auto& note : test::NotesIn(song->GetNoteList())) {
        if (note->GetTick() == 480 && note->GetPitch() == 34) placed = note;
    }
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(ViewOf(*placed->GetStave()).GetName(), "Below");
    EXPECT_NE(DisplayListOf(context)->WholePartOf(placed.get()), nullptr) << "shown where it was placed";
}

TEST_F(NoteToolTest, TwoClicksAtOnePlacePlaceTwoCopiesInTwoSteps)
{
    NoteToolWithCrotchet();
    const QPoint at = PixelOfNote(960, 28);
    Move(at);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    EXPECT_EQ(song->GetNoteList().size(), 18U);
    song->Undo();
    EXPECT_EQ(song->GetNoteList().size(), 17U);
    song->Undo();
    EXPECT_EQ(song->GetNoteList().size(), 16U);
}

// Nothing is placed before the image was drawn, nor where the click lands on
// no line or stave of the page.
TEST_F(NoteToolTest, AClickPlacesNothingWithoutAnImageOrAStaveUnderIt)
{
    auto tool = NoteToolWithCrotchet();
    const QPoint on = PixelOfNote(480, 34);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, on);
    EXPECT_EQ(song->GetNoteList().size(), 16U);

    Move(on);
    const QPoint margin(on.x(), 2); // far above the line, in the page's top margin
    Move(margin);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, margin);
    EXPECT_EQ(song->GetNoteList().size(), 16U);
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());

    // Without a prepared object the tool ignores the mouse.
    auto bare = std::dynamic_pointer_cast<NoteTool>(ChooseTool(1));
    bare = std::dynamic_pointer_cast<NoteTool>(ChooseTool(kPlainNoteTool));
    ASSERT_TRUE(bare);
    Move(on);
    EXPECT_FALSE(bare->IsUserCursorShown());
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, on);
    EXPECT_EQ(song->GetNoteList().size(), 16U);
}

// A locked track takes no new note, rather than one at the palette's pitch.
TEST_F(NoteToolTest, AClickOnALockedTrackPlacesNothing)
{
    NoteToolWithCrotchet();
    track->SetEditable(false);
    const QPoint at = PixelOfNote(480, 34);
    Move(at);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    EXPECT_EQ(song->GetNoteList().size(), 16U);
    EXPECT_FALSE(HasNote(480, 30));
    EXPECT_FALSE(undoManager.GetUndo().IsStepOpen());

    track->SetEditable(true);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(HasNote(480, 34));
}

TEST_F(NoteToolTest, TheImageFollowsTheMouseAndAPaintTakesItAway)
{
    auto tool = NoteToolWithCrotchet();
    const QImage before = Page().BackBuffer().copy();
    Move(PixelOfNote(1200, 33));
    EXPECT_TRUE(tool->IsUserCursorShown());
    EXPECT_EQ(tool->LastCoord().tick, 1200);
    EXPECT_NE(Page().BackBuffer(), before);
    SaveShown("notetool_image");

    Page().Invalidate(false);
    Settle();
    EXPECT_FALSE(tool->IsUserCursorShown());
    EXPECT_EQ(Page().BackBuffer(), before);
    Move(PixelOfNote(1440, 33));
    EXPECT_TRUE(tool->IsUserCursorShown());

    // Choosing another tool takes the image off the page.
    tool.reset();
    ChooseTool(1);
    Settle();
    EXPECT_EQ(Page().BackBuffer(), before);
}

// A rest is drawn at the mouse's x, not at the snapped one: the pixels kept
// under its image must be the ones it covers there, or moving it on and
// placing it leave part of it on the page.
TEST_F(NoteToolTest, ARestsImageLeavesNothingBehindWhereverTheMouseIs)
{
    auto tool = std::dynamic_pointer_cast<NoteTool>(ChooseTool(kPlainNoteTool));
    ASSERT_TRUE(tool);
    tool->PrepareNewObject(markingfactory::MakeOrnament(Services(), static_cast<int>(SymbolIndex::CROTCHETREST)));
    const QImage before = Page().BackBuffer().copy();
    const QPoint offSnap(8, 0);
    Move(PixelOfNote(1200, 33) + offSnap);
    Move(PixelOfNote(1440, 30) + offSnap);
    ASSERT_TRUE(tool->IsUserCursorShown());
    Page().DrawOnPage([&](platform::Dc& dc) { tool->HideUserCursor(dc); });
    EXPECT_EQ(Page().BackBuffer(), before);

    const QPoint at = PixelOfNote(1680, 33) + offSnap;
    Move(at);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    ASSERT_EQ(song->GetNoteList().size(), 17U);
    ExpectNothingLeftOnPage();
}

// The play position's line crosses the image while the song plays: the
// pixels kept under the image must not hold the line, or putting them back
// draws it again where the line has already left.
TEST_F(NoteToolTest, ThePlayPositionPassingTheImageLeavesNoLineBehind)
{
    auto tool = NoteToolWithCrotchet();
    const auto playAt = [this](Tick tick) {
        notifier.Notify("Play.Tick", std::to_string(tick));
        QApplication::processEvents();
    };
    notifier.Notify(PlayerStatus::Playing);
    playAt(1200);
    ASSERT_TRUE(Page().IsTrackerDrawn());
    Move(PixelOfNote(1200, 33));
    playAt(1680);
    Move(PixelOfNote(1440, 30));
    EXPECT_TRUE(Page().IsTrackerDrawn());
    notifier.Notify(PlayerStatus::Stopped);
    QApplication::processEvents();
    Page().DrawOnPage([&](platform::Dc& dc) { tool->HideUserCursor(dc); });
    ExpectNothingLeftOnPage();
}

// Ledger lines: none on the stave, one a gap above the top line for every
// gap the note stands above it, and likewise below.
TEST_F(NoteToolTest, ANoteAboveOrBelowTheStaveShowsItsLedgerLines)
{
    auto tool = NoteToolWithCrotchet();
    // Staff positions: 35 is the middle line, 39 the top line, 31 the bottom one.
    const struct {
        DisplayPitch position;
        int lines;
    } cases[] = {{39, 0}, {35, 0}, {40, 0}, {41, 1}, {47, 4}, {30, 0}, {29, -1}, {27, -2}};
    const auto pitchAt = [](DisplayPitch position) {
        return PitchUtils::DisplayPitchToNotePitch(ClefType::Treble, PitchType::ByClef, position);
    };
    for (const auto& c : cases) {
        Move(PixelOfNote(1440, pitchAt(c.position)));
        EXPECT_TRUE(tool->AreLedgerLinesShown()) << c.position;
        EXPECT_EQ(tool->LedgerLineCount(), c.lines) << c.position;
        Move(PixelOfNote(1680, pitchAt(35)));
        EXPECT_EQ(tool->LedgerLineCount(), 0);
    }
    Move(PixelOfNote(1440, pitchAt(47)));
    SaveShown("notetool_ledgerlines");
}

TEST_F(NoteToolTest, ADraggedNoteSoundsOnlyWhenItsPitchOrTickChanges)
{
    auto tool = NoteToolWithCrotchet();
    auto output = std::make_shared<test::MemoryMidiOutput>();
    tool->SetMidiOutHandle(output);
    context.EditSettings().SetPlayNoteWhenDragging(true);
    const auto noteOns = [&] {
        const auto messages = output->Messages();
        return std::count_if(messages.begin(), messages.end(), [](const auto& message) {
            return message.bytes.size() == 3 && (message.bytes[0] & 0xF0) == 0x90 && message.bytes[2] > 0;
        });
    };
    const QPoint at = PixelOfNote(480, 30);
    Move(at);
    EXPECT_EQ(noteOns(), 1);
    Move(at + QPoint(1, 0)); // the same tick and pitch
    EXPECT_EQ(noteOns(), 1);
    Move(PixelOfNote(480, 31));
    EXPECT_EQ(noteOns(), 2);

    // With sounding switched off the mouse sounds nothing.
    context.EditSettings().SetPlayNoteWhenDragging(false);
    Move(PixelOfNote(480, 33));
    EXPECT_EQ(noteOns(), 2);
}

TEST_F(NoteToolTest, TheMarkerToolShowsTheObjectButPlacesNothing)
{
    auto tool = NoteToolWithCrotchet(kMarkerTool);
    ASSERT_EQ(tool->GetToolType(), kMarkerTool);
    const QPoint at = PixelOfNote(480, 34);
    Move(at);
    EXPECT_TRUE(tool->IsUserCursorShown());
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(tool->IsUserCursorShown());
    EXPECT_EQ(song->GetNoteList().size(), 16U);
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());
}

} // namespace
} // namespace qs
