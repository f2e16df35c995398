#include <gtest/gtest.h>

#include <QMenu>

#include <filesystem>

#include <algorithm>
#include <string>
#include <vector>

#include "qscore/base/ipartowner.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/editors/markings/endofsongeditor.h"
#include "qscore/editors/notes/editnoteargs.h"
#include "qscore/editors/notes/editselectedargs.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/endofsong.h"
#include "qscore/objects/beamwarning.h"
#include "qscore/objects/note.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/tools/pointertool.h"
#include "testsupport/filebytes.h"
#include "testsupport/logcapture.h"
#include "ui/toolfixture.h"

namespace qs {
namespace {

class PointerToolTest : public test::ToolFixture {
protected:
    PointerToolTest()
    {
        for (const auto& [key, object] : song->GetNoteList()) {
            if (auto note = std::dynamic_pointer_cast<Note>(object)) notes.push_back(note);
        }
        std::ranges::sort(notes, {}, [](const auto& note) { return note->GetTick(); });
        pointer = std::dynamic_pointer_cast<PointerTool>(context.Ports().GetCurrentTool());
    }

    ISelectList& Selection() { return song->GetSelectList(); }
    bool IsSelected(const std::shared_ptr<Note>& note) { return Selection().IsSelected(note.get()); }
    int SelectedCount() { return Selection().GetCount(); }
    QPoint At(const std::shared_ptr<Note>& note) { return PixelOfObject(*note); }
    // The tool has no press, band or drag under way.
    void ExpectIdle()
    {
        EXPECT_FALSE(pointer->IsButtonDown());
        EXPECT_FALSE(pointer->IsObjectGrabbed());
        EXPECT_FALSE(pointer->IsDragging());
        EXPECT_FALSE(pointer->IsUserCursorShown());
    }

    // The dialogs the user was shown, in order (the script cancels each).
    std::vector<int> DialogsShown() const
    {
        std::vector<int> ids;
        for (const auto& prompt : interaction.Prompts()) {
            if (prompt.kind == test::Prompt::Kind::Dialog) ids.push_back(prompt.dialogId);
        }
        return ids;
    }
    void RightClick(QPoint at) { QTest::mouseClick(Surface(), Qt::RightButton, {}, at); }

    std::vector<std::shared_ptr<Note>> notes;
    std::shared_ptr<PointerTool> pointer;
};

TEST_F(PointerToolTest, AClickSelectsTheObjectAndShiftOrCtrlTogglesIt)
{
    ASSERT_TRUE(pointer);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, At(notes[2]));
    EXPECT_TRUE(IsSelected(notes[2]));
    EXPECT_EQ(SelectedCount(), 1);

    QTest::mouseClick(Surface(), Qt::LeftButton, Qt::ControlModifier, At(notes[5]));
    EXPECT_EQ(SelectedCount(), 2);
    QTest::mouseClick(Surface(), Qt::LeftButton, Qt::ShiftModifier, At(notes[2]));
    EXPECT_FALSE(IsSelected(notes[2]));
    EXPECT_TRUE(IsSelected(notes[5]));

    // A press on another object clears the selection before the release.
    Press(At(notes[8]));
    EXPECT_EQ(SelectedCount(), 0);
    // A drag within the move tolerance is still a click.
    Move(At(notes[8]) + QPoint(2, 0), Qt::LeftButton);
    Release(At(notes[8]) + QPoint(2, 0));
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_TRUE(IsSelected(notes[8]));
    EXPECT_EQ(notes[8]->GetTick(), 8 * 240);
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());
    ExpectIdle();
    SaveShown("pointertool_selected");
}

// Grabbing a beam opens its drag's step; a click without a move takes it back.
TEST_F(PointerToolTest, AClickOnABeamLeavesNoUndoStep)
{
    for (int i : {8, 9}) notes[i]->SetDuration(120, DoubleDotted::No);
    ASSERT_TRUE(notes[8]->AddBeam(notes[9], true, [](BeamWarning) { return false; }));
    const auto beam = notes[8]->GetBeam();
    ASSERT_TRUE(beam);
    song->ClearUndo();
    Settle();
    const QPoint at = PixelOfObject(*std::dynamic_pointer_cast<IPartOwner>(beam));
    ASSERT_NE(at, QPoint(-1, -1));
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());
    ExpectIdle();
}

TEST_F(PointerToolTest, DraggingANoteMovesItAsOneUndoableStep)
{
    const auto note = notes[2]; // pitch 32 at tick 480
    const NotePitch before = note->GetPitch();
    Drag(At(note), PixelOfNote(480, before + 3));
    EXPECT_EQ(note->GetPitch(), before + 3);
    EXPECT_EQ(note->GetTick(), 480);
    EXPECT_EQ(UndoCaption(), "Edit Note");
    EXPECT_EQ(SelectedCount(), 0); // the dragged note is not left selected
    ExpectIdle();
    SaveShown("pointertool_moved");
    song->Undo();
    EXPECT_EQ(note->GetPitch(), before);

    // A selected note dragged alone ends the drag unselected too.
    Settle();
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, At(note));
    ASSERT_TRUE(IsSelected(note));
    Drag(At(note), PixelOfNote(480, before + 2));
    EXPECT_EQ(note->GetPitch(), before + 2);
    EXPECT_FALSE(IsSelected(note));
    ExpectIdle();
}

TEST_F(PointerToolTest, DraggingOneOfASelectionMovesTheWholeSelection)
{
    for (int i : {3, 4, 5}) Selection().AddObject(notes[i]);
    const Tick offset = 4 * 240;
    Drag(At(notes[4]), PixelOfNote(notes[4]->GetTick() + offset, notes[4]->GetPitch()));
    EXPECT_EQ(notes[3]->GetTick(), 3 * 240 + offset);
    EXPECT_EQ(notes[4]->GetTick(), 4 * 240 + offset);
    EXPECT_EQ(notes[5]->GetTick(), 5 * 240 + offset);
    EXPECT_EQ(notes[6]->GetTick(), 6 * 240);
    EXPECT_EQ(UndoCaption(), "Move Selected Objects");
    ExpectIdle();
    song->Undo();
    EXPECT_EQ(notes[4]->GetTick(), 4 * 240);
}

// A beamed quaver tied to the next, dragged onto another stave with Yes to
// the question about its attachments: it leaves its tie and its beam in the
// same step, so the note left behind stands alone with its stem, the page
// shows what Refresh builds, Undo gives both back, and the song saved, opened
// and saved again is the same file. The song is one read from a file, as the
// program holds it.
TEST_F(PointerToolTest, ANoteDraggedToAnotherStaveLeavesItsTieAndBeamBehind)
{
    AddStave("Lower", 1, ClefType::Treble);
    for (const auto& note : {notes[8], notes[9]}) note->SetDuration(120, DoubleDotted::No);
    notes[9]->SetPitch(notes[8]->GetPitch());
    AddBeam({notes[8], notes[9]});
    AddTie(notes[8], notes[9]);
    const auto save = [this](const std::filesystem::path& path) {
        EXPECT_TRUE(
            io::QS2FileWriter(&context, "Quillstave").SaveFile(SongOf(context).get(), path, 0, 77, true, nullptr));
        return test::ReadFileBytes(path);
    };
    const auto open = [this](const std::filesystem::path& path) {
        SongOf(context)->ClearUndo();
        undoManager.ResetOperation();
        ASSERT_TRUE(frame->Open(path, 7));
        Settle();
    };
    save(folder / "start.qsw");
    open(folder / "start.qsw");
    const auto opened = SongOf(context);
    std::vector<std::shared_ptr<Note>> read;
    for (const auto& [key, object] : opened->GetNoteList()) {
        if (auto note = std::dynamic_pointer_cast<Note>(std::const_pointer_cast<IPersistable>(object)))
            read.push_back(note);
    }
    ASSERT_EQ(read.size(), notes.size());
    const auto moved = read[8];
    const auto left = read[9];
    const auto upper = moved->GetStave();
    const auto lower = opened->GetStaves().back();
    ASSERT_NE(lower, upper);
    ASSERT_EQ(opened->GetExtrasList().size(), 2U);

    interaction.QueueAnswer(platform::Answer::Yes);
    Drag(At(moved), PixelOfNote(moved->GetTick(), moved->GetPitch(), lower));
    ASSERT_EQ(moved->GetStave(), lower);
    EXPECT_EQ(UndoCaption(), "Edit Note");
    for (const auto& note : {moved, left}) {
        EXPECT_EQ(note->GetBeam(), nullptr);
        EXPECT_EQ(note->GetTieLeft(), nullptr);
        EXPECT_EQ(note->GetTieRight(), nullptr);
    }
    EXPECT_TRUE(opened->GetExtrasList().empty());
    ExpectShownAsRefreshShows("pointertool_left_its_tie_and_beam");
    SaveShown("pointertool_left_its_tie_and_beam");

    opened->Undo();
    EXPECT_EQ(moved->GetStave(), upper);
    EXPECT_EQ(opened->GetExtrasList().size(), 2U);
    EXPECT_NE(left->GetBeam(), nullptr);
    EXPECT_NE(left->GetTieLeft(), nullptr);
    EXPECT_EQ(left->GetTieLeft(), moved->GetTieRight());
    opened->Redo();
    EXPECT_TRUE(opened->GetExtrasList().empty());

    const auto first = save(folder / "first.qsw");
    open(folder / "first.qsw");
    EXPECT_EQ(save(folder / "second.qsw"), first);
}

TEST_F(PointerToolTest, ADropOffThePageLinesLeavesTheObjectWhereItWas)
{
    const auto note = notes[2];
    Drag(At(note), QPoint(At(note).x(), 2));
    EXPECT_EQ(note->GetTick(), 480);
    EXPECT_EQ(note->GetPitch(), 32);
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());
    ExpectIdle();

    // A selection let go off the music stays where it was too.
    for (int i : {3, 4, 5}) Selection().AddObject(notes[i]);
    Drag(At(notes[4]), QPoint(At(notes[4]).x() + 40, 2));
    for (int i : {3, 4, 5}) EXPECT_EQ(notes[i]->GetTick(), i * 240);
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());
    ExpectIdle();
}

// Undo may take the dragged object out of the song while the button is
// held: the drop leaves it as Undo left it, so that Redo brings back what was
// undone. A note so dropped leaves no empty step either.
TEST_F(PointerToolTest, AnObjectUndoneWhileDraggedStaysAsUndoLeftIt)
{
    constexpr int kUndo = 24321;
    constexpr int kRedo = 24329;
    song->StartNewOperation("Add Clef", ISong::kOpenOperation);
    const auto clef = Make<Clef>(stave, Tick{960}, ClefType::Bass, 100);
    song->AddToList(clef);
    undoManager.EndOperation();
    Settle();
    const QPoint from = PixelOfObject(*clef);
    ASSERT_NE(from, QPoint(-1, -1));
    const QPoint to = PixelOfNote(1920, 35);
    Press(from);
    Move(from + (to - from) / 2, Qt::LeftButton);
    // The press opened the move's step; the second Undo takes the clef away.
    ASSERT_TRUE(frame->DispatchCommand(kUndo));
    ASSERT_TRUE(frame->DispatchCommand(kUndo));
    ASSERT_FALSE(song->IsInSong(clef));
    Settle(); // the Undo's paint comes before the next move
    Move(to, Qt::LeftButton);
    Release(to);
    ExpectIdle();
    ExpectNothingLeftOnPage(); // the outline drawn before the Undo's paint
    EXPECT_EQ(clef->GetTick(), 960);
    ASSERT_TRUE(frame->DispatchCommand(kRedo));
    EXPECT_TRUE(song->IsInSong(clef));
    EXPECT_EQ(clef->GetTick(), 960);
    EXPECT_EQ(clef->GetStave(), stave);

    song->StartNewOperation("Add Note", ISong::kOpenOperation);
    const auto note = AddNote({.tick = 3600, .pitch = 30, .duration = 240, .stave = stave, .track = track});
    undoManager.EndOperation();
    Settle();
    const QPoint noteAt = At(note);
    Press(noteAt);
    Move(noteAt + QPoint(0, -20), Qt::LeftButton);
    while (song->IsInSong(note)) ASSERT_TRUE(frame->DispatchCommand(kUndo));
    const std::string undone = UndoCaption();
    Release(noteAt + QPoint(0, -20));
    EXPECT_EQ(UndoCaption(), undone);
    ASSERT_TRUE(frame->DispatchCommand(kRedo));
    EXPECT_TRUE(song->IsInSong(note));
    EXPECT_EQ(note->GetPitch(), 30);
    ExpectIdle();
}

TEST_F(PointerToolTest, ARubberBandSelectsWhatLiesInsideIt)
{
    // Around the notes of ticks 240 to 720, from above the stave to below it.
    const QPoint from = PixelOfNote(180, 44);
    const QPoint to = PixelOfNote(780, 20);
    Drag(from, to);
    EXPECT_EQ(SelectedCount(), 3);
    EXPECT_TRUE(IsSelected(notes[1]) && IsSelected(notes[2]) && IsSelected(notes[3]));
    ExpectIdle();

    // With Shift a band adds to the selection, without it replaces it.
    Drag(PixelOfNote(1380, 44), PixelOfNote(1500, 20), Qt::ShiftModifier);
    EXPECT_EQ(SelectedCount(), 4);
    Drag(PixelOfNote(1380, 44), PixelOfNote(1500, 20));
    EXPECT_EQ(SelectedCount(), 1);
    SaveShown("pointertool_band");
}

TEST_F(PointerToolTest, ABandPaintedOverWhileDrawnLeavesNoOutline)
{
    // Over empty bars, so that no selection is drawn.
    Press(PixelOfNote(21120, 44));
    Move(PixelOfNote(21360, 20), Qt::LeftButton);
    Page().Invalidate(false);
    Settle(); // a paint while the button is held, as an Undo's
    const QPoint to = PixelOfNote(21840, 20);
    Move(to, Qt::LeftButton);
    Release(to);
    EXPECT_EQ(SelectedCount(), 0);
    ExpectNothingLeftOnPage();
}

TEST_F(PointerToolTest, AClickOnEmptyPageOnlyMovesTheInsertionMarker)
{
    Selection().AddObject(notes[1]);
    const QPoint at = PixelOfNote(600, 44);
    const test::LogCapture log;
    Drag(at, at + QPoint(2, 1));
    const auto records = log.Records();
    EXPECT_TRUE(std::ranges::any_of(records, [](const test::CapturedRecord& record) {
        return record.severity == logger::trace && record.message.starts_with("LButtonDown m_downPos (");
    }));
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_TRUE(Page().IsMarkerShown());
    EXPECT_NEAR(PixelOf(Page().GetMarkerPoint()).x(), PixelOfNote(600, 44).x(), 4);
    ExpectIdle();
}

TEST_F(PointerToolTest, AnotherSongOpensWithoutTheLastSongsMarker)
{
    const auto path = folder / "other.qsw";
    ASSERT_TRUE(io::QS2FileWriter(&context, "Quillstave").SaveFile(song.get(), path, 0, 77, true, nullptr));
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, PixelOfNote(600, 44));
    ASSERT_TRUE(Page().IsMarkerShown());

    ASSERT_TRUE(frame->Open(path, 7));
    Settle();
    EXPECT_FALSE(Page().IsMarkerShown());
    EXPECT_EQ(context.Ports().GetStateFactory()->GetState().marker.tick, -1);
    // No cross is left on the page: taking one off would change the picture.
    const QImage opened = Page().BackBuffer().copy();
    Page().HideMarker();
    EXPECT_EQ(Page().BackBuffer(), opened);
    SaveShown("pointertool_other_song_without_marker");
    // A repaint does not put one back.
    Page().Invalidate(true);
    Settle();
    EXPECT_FALSE(Page().IsMarkerShown());
}

// A band or a drag that leaves the window ends cleanly where the button is
// released, and so does one whose release the window never sees.
TEST_F(PointerToolTest, ABandOrDragLeavingTheWindowEndsCleanly)
{
    const QImage page = Page().BackBuffer().copy();
    const QPoint outside(Surface()->width() + 40, Surface()->height() + 40);
    Drag(PixelOfNote(180, 44), outside);
    EXPECT_GT(SelectedCount(), 3);
    ExpectIdle();
    Settle();

    Drag(At(notes[9]), QPoint(-30, -30));
    EXPECT_EQ(notes[9]->GetTick(), 9 * 240);
    ExpectIdle();

    // The press and moves come, the release goes elsewhere: the next move
    // without the button ends the band.
    Selection().Clear();
    Press(PixelOfNote(180, 44));
    Move(PixelOfNote(500, 20), Qt::LeftButton);
    EXPECT_TRUE(pointer->IsDragging());
    Move(PixelOfNote(700, 20), Qt::NoButton);
    ExpectIdle();
    EXPECT_GT(SelectedCount(), 0);
    Settle();
    // No band is left on the page: only the selection's colour differs.
    Selection().Clear();
    Page().Invalidate(false);
    Settle();
    EXPECT_EQ(Page().BackBuffer(), page);
}

TEST_F(PointerToolTest, ARightClickOnEmptyPageOpensTheEditingMenu)
{
    QTest::mouseClick(Surface(), Qt::RightButton, {}, PixelOfNote(600, 46));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> texts;
    for (auto* action : menu->actions()) {
        if (!action->isSeparator()) texts.push_back(action->text().toStdString());
    }
    EXPECT_EQ(texts.front(), "Cut");
    EXPECT_EQ(texts.back(), "Play Selected");
    EXPECT_EQ(texts.size(), 19U);
    menu->close();

    // Over an object no menu opens.
    QTest::mouseClick(Surface(), Qt::RightButton, {}, At(notes[3]));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Hide and Show come last when only tuplets are selected.
    const auto items = PointerTool::ContextMenuItems(true);
    ASSERT_GE(items.size(), 3U);
    EXPECT_EQ(items[items.size() - 2].first, "Hide");
    EXPECT_EQ(items.back(), (std::pair<std::string, int>{"Show", 221}));
}

// A right click on an object edits it; on one of several selected objects it
// edits the selection, once the click is over.
TEST_F(PointerToolTest, ARightClickOnAnObjectOpensItsEditor)
{
    RightClick(At(notes[3]));
    EXPECT_EQ(DialogsShown(), std::vector<int>{dlg::kEditNoteDialogId});

    for (int i : {3, 4, 5}) Selection().AddObject(notes[i]);
    RightClick(At(notes[4]));
    EXPECT_EQ(DialogsShown().size(), 1U);
    Settle();
    EXPECT_EQ(DialogsShown(), (std::vector<int>{dlg::kEditNoteDialogId, dlg::kEditSelectedDialogId}));

    // A note outside the selection is edited alone.
    RightClick(At(notes[8]));
    EXPECT_EQ(DialogsShown().back(), dlg::kEditNoteDialogId);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(SelectedCount(), 3);
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());
}

TEST_F(PointerToolTest, ARightClickOnAnEndOfSongMarkOpensItsDialog)
{
    const auto mark = Add<EndOfSong>(Tick{8 * 240});
    Settle();
    RightClick(PixelOfObject(*mark));
    EXPECT_EQ(DialogsShown(), std::vector<int>{dlg::kEndOfSongDialogId});
}

} // namespace
} // namespace qs
