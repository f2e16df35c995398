/*
 * Drops a selection of objects at a new tick, stave and pitch offset, and checks where each one
 * lands. The dragged part sets the distance: the difference between its tick and the cursor's is
 * applied to the whole selection, and pitches are read again under the clef in force at the new
 * place. A fake frame window answers the question asked when notes would be torn from their
 * attachments. Undo counts, captions and snapshots of the note list show whether a drop was one
 * step or nothing at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/context/iwindowports.h"
#include "qscore/display/displaylist.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/markings/slur.h"
#include "qscore/objects/tiewarning.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/song/iselectlist.h"
#include "qscore/tools/moveselectedobjects.h"
#include "testsupport/fakeframewindow.h"
#include "testsupport/selectiondragfixture.h"
#include "testsupport/songkitkinds.h"
#include "testsupport/testscoreobject.h"

namespace qs::test {
namespace {

// A treble stave whose clef changes to bass at tick 960, with its notes shown
// on the page and selected.
class MoveSelected : public SelectionDragFixture {
protected:
    MoveSelected() { context.Ports().SetFrameWindow(&frame); }
    // The frame is a member and goes before the base that owns the context, so the context must
    // drop it first.
    ~MoveSelected() override { context.Ports().SetFrameWindow(nullptr); }

    void Move(const CursorPos& cursor, DeltaPitch delta, const std::shared_ptr<IDisplayable>& dragged)
    {
        MoveSelectedObjects(context, list(), cursor, delta, dragged);
    }

    // Works out the expected pitch: the old clef turns the pitch into a place on the staff, the
    // steps are added to that place, and the new clef turns the result back into a pitch. Adding
    // the steps to the pitch itself would miss the change of clef.
    [[nodiscard]] static NotePitch Reread(NotePitch pitch, ClefType from, ClefType to, DeltaPitch steps)
    {
        const DisplayPitch place = PitchUtils::NotePitchToDisplayPitch(from, PitchType::ByClef, pitch);
        return PitchUtils::DisplayPitchToNotePitch(to, PitchType::ByClef, place + steps);
    }

    [[nodiscard]] int UndoCount() const { return undoManager.GetUndo().GetUndoCount(); }

    FakeFrameWindow frame;
};

// The dragged note goes from 480 to 960, a distance of 480, so the other goes from 600 to 1080.
// Both leave the treble part of the stave and land where the bass clef applies.
TEST_F(MoveSelected, EveryNoteKeepsItsPlaceOnTheStaffShiftedByTheDragUnderTheClefAtItsNewTick)
{
    const auto first = ShownNote(480, 33);
    const auto second = ShownNote(600, 36);
    const auto dragged = list().GetObjects().front();

    Move(Cursor(480 + 480, stave), 2, dragged);

    EXPECT_EQ(first->GetTick(), 960);
    EXPECT_EQ(second->GetTick(), 1080);
    EXPECT_EQ(first->GetPitch(), Reread(33, ClefType::Treble, ClefType::Bass, 2));
    EXPECT_EQ(second->GetPitch(), Reread(36, ClefType::Treble, ClefType::Bass, 2));
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Move Selected Objects");

    song->Undo();
    EXPECT_EQ(first->GetTick(), 480);
    EXPECT_EQ(second->GetPitch(), 36);
}

// Where every note of the song is filed, and as what.
struct Filed {
    unsigned key;
    // Compared by address, so undo and redo must bring back the same note objects and not equal
    // copies.
    const IPersistable* object;
    Tick tick;
    NotePitch pitch;
    const Stave* stave;
    bool operator==(const Filed&) const = default;
};

// Takes the notes in the order in which the song lists them, so comparing two snapshots compares
// that order too.
std::vector<Filed> FiledNotes(const ISong& song)
{
    std::vector<Filed> filed;
    for (const auto& [key, object] : song.GetNoteList()) {
        const auto* note = dynamic_cast<const Note*>(object.get());
        if (note == nullptr) continue;
        // Guards the rule that a note is filed under its current key; a move that changed the note
        // without filing it again would break it.
        EXPECT_EQ(key, note->GetKey()) << "filed under a key it no longer has";
        filed.push_back({key, note, note->GetTick(), note->GetPitch(), note->GetStave().get()});
    }
    return filed;
}

// A drop changes each note's tick, pitch and stave at once; one undo puts the
// song back exactly as it was and redo moves every note again.
TEST_F(MoveSelected, ADropOfManyNotesUndoesAndRedoesInOneStep)
{
    const auto lower = AddStave("Lower", 2, ClefType::Treble);
    std::vector<std::shared_ptr<Note>> moved;
    // The notes stand 60 ticks apart from 480 to 1860. The first eight lie before the clef change
    // at 960 and the other sixteen after it, so one drop covers both clefs.
    for (int i = 0; i < 24; ++i) moved.push_back(ShownNote(480 + 60 * i, 28 + i % 7));
    // Stays out of the selection, which the count of 24 below confirms, and so must not move.
    const auto left = ShownNote(2400, 30, false);
    const auto before = FiledNotes(*song);

    Move(Cursor(480 + 240, lower), 3, list().GetObjects().front());
    for (int i = 0; i < 24; ++i) {
        const auto& note = moved[static_cast<std::size_t>(i)];
        // The old clef depends on the tick before the move; the new one is treble throughout, as
        // the lower stave has no change.
        const ClefType was = 480 + 60 * i < 960 ? ClefType::Treble : ClefType::Bass;
        EXPECT_EQ(note->GetTick(), 480 + 60 * i + 240);
        EXPECT_EQ(note->GetPitch(), Reread(28 + i % 7, was, ClefType::Treble, 3)) << "note " << i;
        EXPECT_EQ(note->GetStave(), lower);
        EXPECT_TRUE(song->GetSelectList().IsSelected(note.get()));
    }
    EXPECT_EQ(left->GetTick(), 2400);
    EXPECT_EQ(song->GetSelectList().GetCount(), 24);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Move Selected Objects");
    const auto dropped = FiledNotes(*song);

    song->Undo();
    EXPECT_EQ(FiledNotes(*song), before);
    song->Redo();
    EXPECT_EQ(FiledNotes(*song), dropped);
}

// The distance is 520 - 1000 = -480, which takes the clef from 960 to 480 and the note to 520.
// With the clef already at 480, the note is still read as bass and keeps pitch 30. Were the note
// moved first, it would be read under the treble clef that still applied at 520.
TEST_F(MoveSelected, AClefMovesFirstSoTheOthersAreReadAgainstItsNewPlace)
{
    const auto note = ShownNote(1000, 30);
    ShowOnPage(bassClef);
    song->GetSelectList().AddObject(bassClef);

    Move(Cursor(520, stave), 0, list().GetObjects().front());

    EXPECT_EQ(bassClef->GetTick(), 480);
    EXPECT_EQ(note->GetTick(), 520);
    EXPECT_EQ(note->GetPitch(), 30) << "still under the bass clef, which moved first";
}

// A selection of one is captioned as an edit of a note, not as a move of the selection. The drop
// at 0 puts it exactly on the song's first tick.
TEST_F(MoveSelected, ASingleNoteIsAnEditAndNothingBeforeTheSongsStart)
{
    const auto note = ShownNote(240, 30);
    Move(Cursor(0, stave), 0, list().GetObjects().front());
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Note");
    EXPECT_EQ(note->GetTick(), 0);
}

// A dragged text takes the others along only when it has no tick and no
// pitch at all; one that has a pitch it cannot move by takes nothing along.
TEST_F(MoveSelected, ADraggedTextWithAFixedPitchTakesNothingAlong)
{
    const auto note = ShownNote(480, 33);
    const auto lower = AddStave("Lower", 2, ClefType::Treble);
    const auto text = MakeWithoutSong<TestScoreObject>(TestScoreObject::Place{.tick = -1, .pitch = 30});
    const auto textPart =
        DisplayObjectFactory::Create({0, 0}, {0, 0, 10, 10}, text, DisplayObjectType::Text, nullptr, -1);

    text->SetGroup(PitchType::Signature);
    Move(Cursor(960, lower), 0, textPart);
    EXPECT_EQ(note->GetStave(), stave);

    // The same drop as before, with a text that differs in having no pitch: -1 instead of 30.
    const auto bare = MakeWithoutSong<TestScoreObject>(TestScoreObject::Place{.tick = -1, .pitch = -1});
    Move(Cursor(960, lower), 0,
         DisplayObjectFactory::Create({0, 0}, {0, 0, 10, 10}, bare, DisplayObjectType::Text, nullptr, -1));
    EXPECT_EQ(note->GetStave(), lower) << "a text with neither takes the selection to the stave under the cursor";
}

TEST_F(MoveSelected, ADropWithoutAPlaceAnEmptySelectionOrARefusedQuestionChangesNothing)
{
    const auto note = ShownNote(480, 33);
    const auto other = AddNote({.tick = 240, .pitch = 33, .duration = 240, .stave = stave, .track = track});
    // The slur ties the selected note to one outside the selection, which is what makes a change
    // of stave raise the question.
    ASSERT_TRUE(other->AddSlur(note, [](TieWarning) { return true; }));
    const auto lower = AddStave("Lower", 2, ClefType::Treble);
    const auto dragged = list().GetObjects().front();
    // Taken after the setup, so that even an empty step opened by a refused drop would show.
    const int undoBefore = UndoCount();

    auto invalid = Cursor(960, stave);
    invalid.coord.isValid = false;
    Move(invalid, 2, dragged);
    Move(Cursor(960, stave), 2, nullptr);

    frame.questionAnswer = false;
    Move(Cursor(960, lower), 0, dragged);
    // A count of one also shows that the two drops before, without a valid place and without a
    // dragged part, asked nothing.
    EXPECT_EQ(frame.questions.size(), 1u) << "the note the slur starts from is not selected";

    // The dragged part was fetched earlier and is still passed, so the empty selection is the
    // reason nothing moves. The drop stays on the same stave to keep the question out of it.
    song->GetSelectList().Clear();
    Move(Cursor(960, stave), 2, dragged);

    EXPECT_EQ(note->GetTick(), 480);
    EXPECT_EQ(note->GetStave(), stave);
    EXPECT_EQ(note->GetPitch(), 33);
    EXPECT_EQ(UndoCount(), undoBefore);
}

// A note taken to another stave out of a slur the selection does not hold:
// the move goes on only when the question is answered Yes, and it is a
// question, not a message that can only be acknowledged.
TEST_F(MoveSelected, OnlyYesToTheAttachmentQuestionTakesTheNotesToTheOtherStave)
{
    const auto note = ShownNote(480, 33);
    const auto other = AddNote({.tick = 240, .pitch = 33, .duration = 240, .stave = stave, .track = track});
    ASSERT_TRUE(other->AddSlur(note, [](TieWarning) { return true; }));
    const auto lower = AddStave("Lower", 2, ClefType::Treble);
    const auto dragged = list().GetObjects().front();

    // No has to come first: it leaves the note in place and in its slur, so the same drop can be
    // repeated with Yes.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // The fake window collects its questions, so the first round's would otherwise be counted
        // again.
        frame.questions.clear();
        frame.questionAnswer = yes;
        Move(Cursor(960, lower), 0, dragged);
        EXPECT_EQ(frame.questions, (std::vector<std::string>{"Some notes have attachments. Do you wish to remove the "
                                                             "notes from the attachments so that they can be changed "
                                                             "to different tracks and staves ?"}));
        EXPECT_TRUE(frame.warnings.empty());
        EXPECT_EQ(note->GetStave(), yes ? lower : stave);
        EXPECT_EQ(note->GetTick(), yes ? 960 : 480);
    }
}

} // namespace
} // namespace qs::test
