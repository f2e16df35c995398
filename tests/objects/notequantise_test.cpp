/*
 * Checks how notes are snapped to a grid, rewritten as tied pieces and split, and that their sound
 * and undo history survive. A note has a written tick and length plus two play offsets, so it
 * sounds from tick + start offset for length + length offset. QuantiseStart and AudioQuantise
 * change the note in place, VisualQuantise replaces it by new notes, and SplitAtBeat shortens it
 * and returns the second half. The last two also report the ids of what they made. Tests therefore
 * look at the song's note list as well as at the note they started with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "placementfixture.h"
#include "qscore/markings/tie.h"
#include "qscore/objects/quantisesettings.h"
#include "qscore/objects/smartquantiseprops.h"

namespace qs::test {
namespace {

class NoteQuantise : public PlacementFixture {
protected:
    // The notes of the song, in time order.
    std::vector<std::shared_ptr<Note>> Notes() const
    {
        // The list is keyed, with tick weighing more than pitch, so walking it gives time order.
        // Entries that are not notes are passed over.
        std::vector<std::shared_ptr<Note>> notes;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (auto note = std::dynamic_pointer_cast<Note>(object)) notes.push_back(note);
        }
        return notes;
    }

    // A tick of 720, a length of 480 and offsets of 10 and 20 give a note that sounds from 730 for
    // 500 ticks.
    std::shared_ptr<Note> NoteWithOffsets(Tick tick, Tick duration, int startOffset, int lengthOffset)
    {
        auto note = AddNote(tick, 30, duration);
        note->SetPlayTickOffset(startOffset);
        note->SetPlayDurationTickOffset(lengthOffset);
        return note;
    }

    // Filed as this very object, not merely something at its place.
    bool Holds(const std::shared_ptr<Note>& note) const
    {
        const auto& notes = song->GetNoteList();
        return notes.FindObject(note.get()) != notes.end();
    }

    // The note is moved to the new track first and the track locked last, so the lock does not
    // stand in the way of the setup.
    void LockTrackOf(const std::shared_ptr<Note>& note)
    {
        auto track = AddTrack("Locked");
        note->SetTrack(track);
        track->SetEditable(false);
    }
};

// One run of QuantiseStart. The settings hold, in order, the grid step, whether the start moves,
// how the length is rounded and, optionally, the crotchet to measure with.
struct QuantiseCase {
    Tick tick;
    Tick duration;
    QuantiseSettings settings;
    Tick newTick;
    Tick newDuration;
};

class QuantiseStartCases : public NoteQuantise, public ::testing::WithParamInterface<QuantiseCase> {};

TEST_P(QuantiseStartCases, MovesTheStartAndRoundsTheLength)
{
    const auto& c = GetParam();
    auto note = AddNote(c.tick, 30, c.duration);
    note->QuantiseStart(c.settings, DoubleDotted::Yes);
    EXPECT_EQ(note->GetTick(), c.newTick);
    EXPECT_EQ(note->GetDuration(), c.newDuration);
}

constexpr auto kNearest = NoteLengthMode::RoundToNearestNote;
constexpr auto kGrid = NoteLengthMode::UseQuantiseValue;
constexpr auto kLeave = NoteLengthMode::LeaveAlone;

// At a crotchet of 240 one unit is 240 / 64 = 3.75 ticks, so 230 holds 61 whole units, goes to 64
// and becomes 240, and 100 holds 26, goes to 28 and becomes 105. On a grid of 120, 190 rounds to
// two steps, 240, while 50 would round to none and is held at one step, 120.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, QuantiseStartCases,
    ::testing::Values(
        // To the nearest note value, crotchet 240: 61 units to 64, 25 to 24, a tie of 24 and 28 to the longer.
        QuantiseCase{0, 230, {0, false, kNearest}, 0, 240}, QuantiseCase{0, 95, {0, false, kNearest}, 0, 90},
        QuantiseCase{0, 100, {0, false, kNearest}, 0, 105},
        // Beyond the longest value a double-dotted breve, below the shortest a sixty-fourth.
        QuantiseCase{0, 4000, {0, false, kNearest}, 0, 3360}, QuantiseCase{0, 5, {0, false, kNearest}, 0, 15},
        // Measured with the crotchet it is handed (the note-value table's), not the song's.
        QuantiseCase{0, 5, {0, false, kNearest, 480}, 0, 30},
        // To the grid: never shorter than one step.
        QuantiseCase{0, 50, {120, false, kGrid}, 0, 120}, QuantiseCase{0, 60, {120, false, kGrid}, 0, 120},
        QuantiseCase{0, 59, {120, false, kGrid}, 0, 120}, QuantiseCase{0, 190, {120, false, kGrid}, 0, 240},
        // The start onto the grid, halves forward.
        QuantiseCase{59, 240, {120, true, kLeave}, 0, 240}, QuantiseCase{60, 240, {120, true, kLeave}, 120, 240},
        // No grid: the start stays, and only rounding to a note value acts.
        QuantiseCase{59, 50, {0, true, kGrid}, 59, 50}, QuantiseCase{59, 50, {-120, true, kGrid}, 59, 50},
        QuantiseCase{59, 230, {-120, true, kNearest}, 59, 240}));

TEST_F(NoteQuantise, NothingToDoRecordsNothing)
{
    auto note = AddNote(59, 30, 50);
    song->StartNewOperation("Quantise", 1);
    // Read after the operation is opened, because opening one adds to the count by itself. What
    // remains to compare is only what the quantising records.
    const int before = undoManager.GetUndo().GetUndoCount();
    note->QuantiseStart({0, true, kGrid}, DoubleDotted::Yes);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), before);
}

TEST_F(NoteQuantise, ALockedTrackChangesNothingAtAll)
{
    auto note = AddNote(59, 30, 50);
    LockTrackOf(note);
    song->StartNewOperation("Quantise", 1);
    const int before = undoManager.GetUndo().GetUndoCount();
    note->QuantiseStart({120, true, kGrid}, DoubleDotted::Yes);
    std::vector<unsigned> ids;
    note->VisualQuantise(SmartQuantiseProps{false, 120, 0, 0}, 240, ids);
    // Beat 100 lies inside the note, which runs from 59 to 109, so the null result comes from the
    // lock and not from a useless split point.
    EXPECT_EQ(note->SplitAtBeat(100, DoubleDotted::Yes, ids), nullptr);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), before);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(Notes(), std::vector<std::shared_ptr<Note>>{note});
    EXPECT_EQ(note->GetTick(), 59);
    EXPECT_EQ(note->GetDuration(), 50);
}

// One run of AudioQuantise, which picks its own grid. The choice is not readable directly, so a
// note at tick 0 is used and its new length shows the step.
struct AudioCase {
    Tick duration;
    int staccatoIndex;
    Tick crotchet;
    Tick grid; // seen as the length the note gets
};

class AudioQuantiseCases : public NoteQuantise, public ::testing::WithParamInterface<AudioCase> {};

TEST_P(AudioQuantiseCases, ChoosesTheGridFromTheLength)
{
    const auto& c = GetParam();
    auto note = AddNote(0, 30, c.duration);
    const SmartQuantiseProps props{true, 0, 0, c.staccatoIndex};
    note->AudioQuantise(&props, c.crotchet);
    EXPECT_EQ(note->GetDuration(), c.grid);
}

// With a crotchet of 240 a length of 45 gets a step of 60, and the staccato index 2 doubles that
// to 120. Very short and very long notes settle at 30 and 960.
INSTANTIATE_TEST_SUITE_P(Grids, AudioQuantiseCases,
                         ::testing::Values(AudioCase{45, 0, 240, 60}, AudioCase{45, 2, 240, 120},
                                           AudioCase{20, 0, 240, 30}, AudioCase{1000, 0, 240, 960},
                                           // A crotchet too short to give a grid changes nothing.
                                           AudioCase{45, 0, 4, 45}));

struct VisualCase {
    const char* name;
    Tick tick;
    Tick duration;
    SmartQuantiseProps props;
    std::vector<std::pair<Tick, Tick>> pieces; // tick, duration
};

class VisualQuantiseCases : public NoteQuantise, public ::testing::WithParamInterface<VisualCase> {};

TEST_P(VisualQuantiseCases, WritesTheNoteAsPiecesOnTheGrid)
{
    const auto& c = GetParam();
    auto note = AddNote(c.tick, 30, c.duration);
    std::vector<unsigned> ids;
    note->VisualQuantise(c.props, 240, ids);
    // The written pieces are new objects, so the note handed in must be gone from the song even
    // when a single piece takes its place.
    EXPECT_FALSE(Holds(note));
    std::vector<std::pair<Tick, Tick>> pieces;
    std::vector<unsigned> noteIds;
    for (const auto& piece : Notes()) {
        pieces.emplace_back(piece->GetTick(), piece->GetDuration());
        noteIds.push_back(static_cast<unsigned>(piece->GetId()));
    }
    EXPECT_EQ(pieces, c.pieces);
    // The new notes are listed in the order made, a tie between neighbours when one was made.
    std::vector<unsigned> listedNotes;
    // The ids mix notes and ties. Looking each one up and keeping the notes leaves a list that can
    // be compared with the pieces in time order.
    for (unsigned id : ids) {
        if (std::dynamic_pointer_cast<const Note>(song->GetObjectById(static_cast<int>(id)))) listedNotes.push_back(id);
    }
    EXPECT_EQ(listedNotes, noteIds);
}

// The third props value decides whether a dotted length may stand: 360 stays whole with 0 and
// becomes 240 and 120 with 1. The first value chooses between a step derived from the note and the
// given step, here 120. In the last case the note from 10 to 240 is written from 0 to 240.
INSTANTIATE_TEST_SUITE_P(
    Examples, VisualQuantiseCases,
    ::testing::Values(VisualCase{"DottedCrotchet", 0, 360, {true, 0, 0, 0}, {{0, 360}}},
                      VisualCase{"CrotchetTiedToQuaver", 0, 360, {true, 0, 1, 0}, {{0, 240}, {240, 120}}},
                      // Across the bar line at 960 in 4/4 the pieces meet at the bar line.
                      VisualCase{"AcrossTheBarLine", 720, 480, {false, 120, 1, 2}, {{720, 240}, {960, 240}}},
                      VisualCase{"OnTheGrid", 10, 230, {false, 120, 0, 2}, {{0, 240}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoteQuantise, ASinglePieceSoundsAsTheNoteDid)
{
    for (int staccato : {0, 1, 2}) {
        auto note = AddNote(10, 30, 230);
        std::vector<unsigned> ids;
        note->VisualQuantise(SmartQuantiseProps{false, 120, 0, staccato}, 240, ids);
        ASSERT_EQ(Notes().size(), 1u) << staccato;
        const auto piece = Notes().front();
        EXPECT_EQ(piece->GetTick(), 0);
        EXPECT_EQ(piece->GetDuration(), 240);
        // The note sounded from 10 to 240. Written from 0 for 240, it needs a start offset of 10
        // and a length offset of 230 - 240 = -10 to sound the same.
        EXPECT_EQ(piece->GetPlayTickOffset(), 10);
        EXPECT_EQ(piece->GetPlayDurationTickOffset(), -10);
        // Empties the song for the next round; otherwise the size check at the top of the loop
        // would find two notes.
        song->DetachFromList(piece, ShouldDelete::Yes);
    }
}

TEST_F(NoteQuantise, AChainStartsSoundingAtThePlayedStartAndEndsWithTheRest)
{
    // Played from 730 for 500 ticks: written 720 to 1200, across the bar line at 960.
    auto note = NoteWithOffsets(720, 480, 10, 20);
    std::vector<unsigned> ids;
    note->VisualQuantise(SmartQuantiseProps{false, 120, 1, 2}, 240, ids);
    const auto pieces = Notes();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->GetPlayTickOffset(), 10);
    // The first piece sounds from 730 up to the bar line, 240 - 10 = 230 ticks, so it hands over
    // to the second without a gap. The second adds 240 + 30 = 270.
    EXPECT_EQ(pieces[0]->GetPlayDurationTickOffset(), -10);
    EXPECT_EQ(pieces[1]->GetPlayTickOffset(), 0);
    // Played on to 1230, where the note was let go: the two pieces together play its 500 ticks.
    EXPECT_EQ(pieces[1]->GetPlayDurationTickOffset(), 30);
    EXPECT_EQ(pieces[0]->GetPlayDuration() + pieces[1]->GetPlayDuration(), 500);
}

TEST_F(NoteQuantise, NoGridOrTooShortACrotchetWritesNothing)
{
    auto note = AddNote(10, 30, 230);
    std::vector<unsigned> ids;
    // Two ways to end up without a usable step: a given step of zero, and a derived one from a
    // crotchet of only 8 ticks. In both the note must stay filed, not be removed with nothing to
    // replace it.
    note->VisualQuantise(SmartQuantiseProps{false, 0, 0, 0}, 240, ids);
    note->VisualQuantise(SmartQuantiseProps{true, 0, 0, 0}, 8, ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(Holds(note));
}

TEST_F(NoteQuantise, SplittingCutsTheNoteAndKeepsItsSound)
{
    auto note = NoteWithOffsets(0, 480, 5, 10);
    std::vector<unsigned> ids;
    const auto second = note->SplitAtBeat(240, DoubleDotted::Yes, ids);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(note->GetDuration(), 240);
    // The note sounded from 5 for 490 ticks, up to 495. The first half now sounds 240 - 5 = 235
    // ticks, up to the cut, and the second 240 + 15 = 255, which again ends at 495.
    EXPECT_EQ(note->GetPlayDurationTickOffset(), -5);
    EXPECT_EQ(second->GetTick(), 240);
    EXPECT_EQ(second->GetDuration(), 240);
    EXPECT_EQ(second->GetPlayTickOffset(), 0);
    EXPECT_EQ(second->GetPlayDurationTickOffset(), 15);
    EXPECT_EQ(second->GetPitch(), note->GetPitch());
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), static_cast<unsigned>(second->GetId()));
    EXPECT_TRUE(Holds(second));
}

TEST_F(NoteQuantise, SplittingAtTheNotesOwnEdgesChangesNothing)
{
    auto note = AddNote(240, 30, 240);
    std::vector<unsigned> ids;
    // The note runs from 240 to 480. A cut at either edge would leave an empty half, and 100 and
    // 600 lie outside it, so each gives null.
    for (Tick at : {240, 480, 100, 600}) EXPECT_EQ(note->SplitAtBeat(at, DoubleDotted::Yes, ids), nullptr) << at;
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(note->GetDuration(), 240);
}

TEST_F(NoteQuantise, TheSecondHalfTakesOverATieOnward)
{
    auto note = AddNote(0, 30, 480);
    auto next = AddNote(480, 30, 240);
    auto onward = Add<Tie>(std::weak_ptr<Track>{}, stave, note, next, 0, 2, 2, 4);
    note->SetTieRight(onward);
    next->SetTieLeft(onward);
    std::vector<unsigned> ids;
    const auto second = note->SplitAtBeat(240, DoubleDotted::Yes, ids);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTieRight(), onward);
    // The existing tie is re-hung, not replaced: the same object now starts at the second half,
    // and the next note's link to it stays valid. The first half must no longer hold it, since its
    // right side belongs to the tie between the halves.
    EXPECT_EQ(onward->GetTieFrom(), second);
    EXPECT_EQ(next->GetTieLeft(), onward);
    EXPECT_NE(note->GetTieRight(), onward);
}

// A tieable object need not be persistable as far as its type tells, so the id is reached by a
// cast across. Null or a failed cast gives 0, which makes an id comparison fail instead of
// crashing the test.
unsigned IdOf(const std::shared_ptr<ITieable>& object)
{
    const auto* persistable = dynamic_cast<const IPersistable*>(object.get());
    return persistable ? static_cast<unsigned>(persistable->GetId()) : 0;
}

unsigned IdOf(const std::shared_ptr<Note>& note) { return static_cast<unsigned>(note->GetId()); }

// The tie between two pieces, checked from both ends and in the song.
void ExpectTied(const ISong& song, const std::shared_ptr<Note>& left, const std::shared_ptr<Note>& right)
{
    const auto tie = std::dynamic_pointer_cast<Tie>(left->GetTieRight());
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(right->GetTieLeft(), tie);
    EXPECT_EQ(tie->GetTieFrom(), left);
    EXPECT_EQ(tie->GetTieTo(), right);
    EXPECT_EQ(tie->GetOrientation(), 0);
    EXPECT_EQ(tie->GetStartGap(), 2);
    EXPECT_EQ(tie->GetEndGap(), 2);
    EXPECT_EQ(tie->GetMidOffset(), 4);
    EXPECT_EQ(song.GetObjectById(tie->GetId()), tie);
}

TEST_F(NoteQuantise, SplitHalvesAreTiedAndListedNoteThenTie)
{
    auto note = AddNote(0, 30, 480);
    std::vector<unsigned> ids;
    const auto second = note->SplitAtBeat(240, DoubleDotted::Yes, ids);
    ASSERT_NE(second, nullptr);
    ExpectTied(*song, note, second);
    // The new note is listed before the tie, and the shortened first half is not listed at all
    // because it is not new.
    EXPECT_EQ(ids, (std::vector<unsigned>{IdOf(second), IdOf(note->GetTieRight())}));
}

TEST_F(NoteQuantise, VisualPiecesAreTiedInAChainAndListedInTheOrderMade)
{
    auto note = AddNote(0, 30, 360);
    std::vector<unsigned> ids;
    note->VisualQuantise(SmartQuantiseProps{true, 0, 1, 0}, 240, ids);
    const auto pieces = Notes();
    ASSERT_EQ(pieces.size(), 2u);
    ExpectTied(*song, pieces[0], pieces[1]);
    EXPECT_EQ(pieces[0]->GetTieLeft(), nullptr);
    EXPECT_EQ(pieces[1]->GetTieRight(), nullptr);
    // Here both pieces are new, so both are listed, and the tie between them follows. The outer
    // ends of the chain stay untied.
    EXPECT_EQ(ids, (std::vector<unsigned>{IdOf(pieces[0]), IdOf(pieces[1]), IdOf(pieces[0]->GetTieRight())}));
}

TEST_F(NoteQuantise, SplittingIsUndoneWithItsOperation)
{
    auto note = AddNote(0, 30, 480);
    // Opened only after the note is filed, so undoing takes back the split and leaves the note in
    // the song.
    song->StartNewOperation("Split", 1);
    std::vector<unsigned> ids;
    ASSERT_NE(note->SplitAtBeat(240, DoubleDotted::Yes, ids), nullptr);
    song->Undo();
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Notes().front()->GetDuration(), 480);
    // The tie between the halves goes with the step, and so does the link to it.
    EXPECT_TRUE(song->GetExtrasList().empty());
    EXPECT_EQ(Notes().front()->GetTieRight(), nullptr);
}

// The pieces and their ties are made before they are filed; undo must still
// bring back the note as it was, offsets and all, and redo the tied chain.
TEST_F(NoteQuantise, VisualQuantisingIsUndoneAndRedoneWithItsOperation)
{
    auto note = NoteWithOffsets(720, 480, 10, 20);
    song->StartNewOperation("Quantise", 1);
    std::vector<unsigned> ids;
    note->VisualQuantise(SmartQuantiseProps{false, 120, 1, 2}, 240, ids);
    ASSERT_EQ(Notes().size(), 2u);

    song->Undo();
    // Compares pointers: undo must put back the very object that was taken out, not an equal copy.
    EXPECT_EQ(Notes(), std::vector<std::shared_ptr<Note>>{note});
    EXPECT_TRUE(Holds(note));
    EXPECT_EQ(note->GetPlayTickOffset(), 10);
    EXPECT_EQ(note->GetPlayDurationTickOffset(), 20);
    EXPECT_TRUE(song->GetExtrasList().empty());

    song->Redo();
    // Fetched from the song again, so the checks apply to whatever the redo has filed.
    const auto pieces = Notes();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FALSE(Holds(note));
    ExpectTied(*song, pieces[0], pieces[1]);
    EXPECT_EQ(pieces[0]->GetPlayTickOffset(), 10);
    EXPECT_EQ(pieces[1]->GetPlayDurationTickOffset(), 30);
}

} // namespace
} // namespace qs::test
