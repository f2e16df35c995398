// A note under the mouse: its drop, its double click and its editing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "qscore/base/cursorpos.h"
#include "qscore/markings/slur.h"
#include "qscore/song/iundo.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

// Two notes joined by a slur.
class NoteGesturesTest : public MarkingsFixture {
protected:
    // The members first and last are initialised before this body runs, so the slur is built from
    // two notes that already exist.
    NoteGesturesTest()
    {
        // Filing the slur does not tie it to its notes here: the setters below link it by hand
        // from both sides.
        slur = Make<Slur>(std::weak_ptr<Track>{}, stave, first, last, 1, 2, 3, 20);
        song->AddToList(slur);
        first->SetSlurRight(slur);
        last->SetSlurLeft(slur);
    }

    std::shared_ptr<Note> AddNote(Tick tick, NotePitch pitch)
    {
        return SongKit::AddNote({.tick = tick, .pitch = pitch, .duration = 240, .stave = stave});
    }
    static const KindGestures& Gestures(const MusicObjectImpl& object) { return GestureTable::Get().For(object); }
    // Checks the link from both notes and the song's own list, so a slur that is only half
    // restored by an undo fails.
    bool Slurred() const
    {
        return first->GetSlurRight() == slur && last->GetSlurLeft() == slur && song->GetExtrasList().size() == 1;
    }

    std::shared_ptr<Note> first = AddNote(480, 30);
    std::shared_ptr<Note> last = AddNote(960, 32);
    std::shared_ptr<Slur> slur;
};

TEST_F(NoteGesturesTest, ADropMovesPitchStaveAndTickAsOneUndoStep)
{
    const auto lower = AddStave("Lower", 2);
    AddClef(lower, 0, ClefType::Bass);
    // The test opens the step itself. Tick, pitch, stave and the slur's removal all fall into it,
    // so the single Undo below brings them all back.
    song->StartNewOperation("Move", 1);
    CursorPos cursor = DropAt(1440, lower);
    // The argument 25 is the pitch for the drop; tick 1440 and the lower stave come from the
    // cursor.
    Gestures(*last).Finish(context, *last, OutputDeviceType::Screen, cursor, 25, nullptr);
    EXPECT_EQ(last->GetTick(), 1440);
    EXPECT_EQ(last->GetPitch(), 25);
    EXPECT_EQ(last->GetStave(), lower);
    // On another stave it lets go of the slur from the note left behind, as
    // the move has asked the user before it drops.
    EXPECT_EQ(last->GetSlurLeft(), nullptr);
    EXPECT_EQ(first->GetSlurRight(), nullptr);
    EXPECT_TRUE(song->GetExtrasList().empty());

    song->Undo();
    EXPECT_EQ(last->GetTick(), 960);
    EXPECT_EQ(last->GetPitch(), 32);
    EXPECT_EQ(last->GetStave(), stave);
    EXPECT_TRUE(Slurred());

    // The same drop during play must be refused: the note stays at 960, where the undo put it.
    SetPlaying(true);
    Gestures(*last).Finish(context, *last, OutputDeviceType::Screen, cursor, 25, nullptr);
    EXPECT_EQ(last->GetTick(), 960);
}

TEST_F(NoteGesturesTest, OpeningTheAccidentalOrTheNoteRunsItsEditorAndRedrawsAChange)
{
    // Clears redraws recorded earlier, so the count of 2 below belongs to the two edits alone.
    refreshed.clear();
    Gestures(*last).EditProperties(context, *last, {}, DisplayObjectType::NoteAccident);
    Gestures(*last).EditProperties(context, *last, {}, DisplayObjectType::Note);
    EXPECT_EQ(frame.editorRuns, 2);
    EXPECT_EQ(std::count(refreshed.begin(), refreshed.end(), last.get()), 2);

    // The editor now reports no change, and without one the note is not redrawn.
    frame.editorAnswer = false;
    refreshed.clear();
    Gestures(*last).EditProperties(context, *last, {}, DisplayObjectType::Note);
    EXPECT_TRUE(refreshed.empty());
}

TEST_F(NoteGesturesTest, DoubleClickFlipsStemOrTogglesTheAccidentalAsOneUndoStep)
{
    auto note = AddNote(0, 30);
    Gestures(*note).LButtonDblClk(context, *note, {}, DisplayObjectType::NoteAccident);
    EXPECT_FALSE(note->GetShowAccidental());
    Gestures(*note).LButtonDblClk(context, *note, {}, static_cast<DisplayObjectType>(10));
    EXPECT_EQ(note->GetOrientation(), 0);
    // Only the second double click is taken back: the orientation returns to 1 while the
    // accidental stays hidden, so each double click is a step of its own.
    undoManager.GetUndo().Undo(song);
    EXPECT_EQ(note->GetOrientation(), 1);
    EXPECT_FALSE(note->GetShowAccidental());
}

} // namespace
} // namespace qs::test
