/*
 * Checks the compressor, which scales start ticks, lengths and pitches of the selected objects
 * about a reference taken from the selection. The order of selection matters, so Selected both
 * creates a note and appends it to the select list. Run executes a Compressor directly for the
 * arithmetic, while the undo tests call the song's Compress inside an operation. The last test
 * compares the note list with a simple model of refiling, because notes with equal keys must keep
 * a definite order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "qscore/base/ipersistable.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/context/dialogargs/compressargs.h"
#include "qscore/markings/compressor.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {
namespace {

class CompressorTest : public MarkingsFixture {
protected:
    // A note of the MIDI pitch as C major writes it, selected after those before it.
    std::shared_ptr<Note> Selected(Tick tick, MidiPitch midi = 60, Tick duration = 240)
    {
        // The pitch is split into a staff pitch and an accidental because a note stores the two
        // apart; Midi joins them again, so tests can compare plain MIDI numbers.
        const auto [pitch, accidental] = MidiPitchToNotePitch({}, midi);
        auto note =
            AddNote({.tick = tick, .pitch = pitch, .duration = duration, .stave = stave, .accidental = accidental});
        song->GetSelectList().AddObject(Selectable(note));
        return note;
    }
    void Select(const std::shared_ptr<MusicObjectImpl>& object) { song->GetSelectList().AddObject(Selectable(object)); }
    std::shared_ptr<MusicObjectImpl> AddRest(Tick tick) { return AddOrnamentAt(Services(), stave, tick, 35, 113); }

    int Run(data::CompressArgs args)
    {
        // Works on the current selection, so objects must be selected before the call. The tests
        // expect 0 when something was scaled and 1 when there was nothing to do.
        Compressor compressor(Services(), args, DoubleDotted::Yes, KeySigType::CMajor);
        return compressor.Execute();
    }
    // The first number scales time and the second scales pitch; 100 leaves that side alone, so
    // Beat and Pitch each test one side by itself.
    static data::CompressArgs Beat(int percent) { return {percent, 100, true, true, true}; }
    static data::CompressArgs Pitch(int percent) { return {100, percent, true, true, true}; }
    static MidiPitch Midi(const std::shared_ptr<Note>& note)
    {
        return NotePitchToMidiPitch({}, {NoteView(note).GetPitch(), NoteView(note).GetAccidental()});
    }
};

TEST_F(CompressorTest, NothingToDoAnswersOne)
{
    auto first = Selected(480);
    auto second = Selected(720, 64);
    EXPECT_EQ(Run({100, 100, true, true, true}), 1);
    // With all three switches off, even percentages other than 100 count as nothing to do.
    EXPECT_EQ(Run({50, 200, false, false, false}), 1);
    EXPECT_EQ(NoteView(second).GetTick(), 720);
    EXPECT_EQ(Midi(second), 64);
    EXPECT_EQ(NoteView(first).GetDuration(), 240);
}

TEST_F(CompressorTest, HalvingMovesStartsTowardTheFirstNoteAndHalvesEveryLength)
{
    // A braced list is evaluated from left to right, so the notes are selected in the order 480,
    // 720, 960 and the one at 480 is the reference.
    const std::vector notes{Selected(480), Selected(720), Selected(960)};
    EXPECT_EQ(Run(Beat(50)), 0);
    // Each distance from 480 is halved: 0 stays 0, 240 becomes 120 and 480 becomes 240, which
    // gives 480, 600 and 720.
    const Tick expected[] = {480, 600, 720};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(NoteView(notes[i]).GetTick(), expected[i]) << i;
        EXPECT_EQ(NoteView(notes[i]).GetDuration(), 120) << i;
    }
}

// The note at reference is selected first and the one at tick second; tick may lie before
// reference, since selection order and not time picks the reference.
struct TimeCase {
    Tick reference;
    Tick tick;
    int percent;
    Tick expected;
};

class CompressorTimes : public CompressorTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(CompressorTimes, ScaleTheDistanceFromTheReferenceRoundingHalvesAway)
{
    const auto& c = GetParam();
    Selected(c.reference);
    auto note = Selected(c.tick);
    Run(Beat(c.percent));
    EXPECT_EQ(NoteView(note).GetTick(), c.expected);
}

// Traced: 1 at 200 percent gives 2; 1 at 50 percent gives 0.5, which rounds to 1; 0 lies 960
// before its reference, so half the distance gives 480. The last case works out as 100 - 300 =
// -200 and is held at 0.
INSTANTIATE_TEST_SUITE_P(Examples, CompressorTimes,
                         ::testing::Values(TimeCase{0, 1, 200, 2}, TimeCase{0, 1, 50, 1}, TimeCase{960, 0, 50, 480},
                                           // Never before the start of the song.
                                           TimeCase{100, 0, 300, 0}));

// The pitch is scaled about a first note at MIDI 60, so expected is 60 plus the scaled and rounded
// distance.
struct PitchCase {
    MidiPitch midi;
    int percent;
    MidiPitch expected;
};

class CompressorPitches : public CompressorTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(CompressorPitches, ScaleTheDistanceFromTheFirstNotesPitch)
{
    const auto& c = GetParam();
    Selected(0, 60);
    auto note = Selected(240, c.midi);
    Run(Pitch(c.percent));
    EXPECT_EQ(Midi(note), c.expected);
}

// Traced: 62 is 2 above 60 and doubles to 64, while 58 doubles downward to 56. At 50 percent 61
// gives 60.5, rounded to 61, and at 150 percent 67 gives 70.5, rounded to 71.
INSTANTIATE_TEST_SUITE_P(Examples, CompressorPitches,
                         ::testing::Values(PitchCase{62, 200, 64}, PitchCase{58, 200, 56}, PitchCase{60, 200, 60},
                                           PitchCase{64, 50, 62}, PitchCase{61, 50, 61}, PitchCase{67, 150, 71}));

TEST_F(CompressorTest, AnOrnamentSelectedFirstSetsTheReferenceTick)
{
    auto rest = AddRest(480);
    Select(rest);
    auto note = Selected(960, 64);
    // Time is measured from the ornament at 480, so the note goes to 480 + 480 / 2 = 720. The
    // ornament gives no pitch reference; the first note does, and its distance from itself is 0.
    Run({50, 50, true, true, true});
    EXPECT_EQ(ObjectView(rest)->GetTick(), 480);
    EXPECT_EQ(NoteView(note).GetTick(), 720);
    // Its own pitch is the reference for the pitches.
    EXPECT_EQ(Midi(note), 64);
}

TEST_F(CompressorTest, AnOrnamentAfterTheFirstNoteMovesInTime)
{
    Selected(0);
    auto rest = AddRest(480);
    Select(rest);
    Run(Beat(50));
    // The first note at 0 is the reference, so the ornament's distance of 480 is halved to 240.
    EXPECT_EQ(ObjectView(rest)->GetTick(), 240);
    // The move's notice, then the compressor's own.
    EXPECT_EQ(std::ranges::count(refreshed, Persistable(rest).get()), 2);
}

// Pitches alone leave an ornament as it was, without a word about it.
TEST_F(CompressorTest, AnOrnamentNotMovedInTimeIsNotRefreshed)
{
    Selected(0);
    auto rest = AddRest(480);
    Select(rest);
    Run(Pitch(200));
    EXPECT_EQ(ObjectView(rest)->GetTick(), 480);
    EXPECT_EQ(std::ranges::count(refreshed, Persistable(rest).get()), 0);
}

TEST_F(CompressorTest, TheSongsCommandIsUndoneAsOneStep)
{
    auto first = Selected(480);
    auto second = Selected(720, 64);
    song->StartNewOperation("Compress/Expand", 1);
    // The second note goes to 480 + 240 * 2 = 960. The one Undo below must bring back both the
    // moved tick and the scaled lengths.
    song->Compress(Beat(200), DoubleDotted::Yes);
    EXPECT_EQ(NoteView(second).GetTick(), 960);
    song->Undo();
    EXPECT_EQ(NoteView(second).GetTick(), 720);
    EXPECT_EQ(NoteView(first).GetDuration(), 240);
}

// Notes that share a key (unisons, and starts that compressing brings
// together), selected in any order: the command leaves the list as taking
// each note out and filing it again after its new key's others, in the
// selection's order, would; Undo gives back the order they were filed in, and
// Redo the order the command left. The notes it files again come last in the
// selection, in turn.
TEST_F(CompressorTest, NotesSharingAKeyKeepTheirOrderThroughTheCommandItsUndoAndRedo)
{
    using Entries = std::vector<std::pair<unsigned, const IPersistable*>>;
    // Records key and object address in list order, so comparing two results shows a swap of notes
    // with equal keys as well as a changed key.
    const auto listed = [this] {
        Entries entries;
        for (const auto& [key, object] : song->GetNoteList()) entries.emplace_back(key, object.get());
        return entries;
    };
    // The runs take these in turn by run number modulo six, so 24 runs use each set four times.
    // They mix shrinking, stretching, pitch scaling and different switches.
    const data::CompressArgs argsTried[] = {Beat(50),
                                            Beat(67),
                                            Beat(200),
                                            {150, 50, true, true, true},
                                            {50, 150, true, false, true},
                                            {33, 100, false, true, false}};
    // A fixed seed makes the engine give the same numbers on each execution, so a failing run
    // number can be reproduced.
    std::mt19937 random(98);
    Tick start = 480;
    for (int run = 0; run < 24; ++run) {
        SCOPED_TRACE(run);
        song->GetSelectList().Clear();
        std::vector<std::shared_ptr<Note>> notes;
        for (int i = 0; i < 14; ++i) {
            // Fourteen notes share six start ticks and three pitches, which makes equal keys
            // likely even before anything is compressed.
            const Tick tick = start + 120 * static_cast<Tick>(random() % 6);
            const auto [pitch, accidental] = MidiPitchToNotePitch({}, 60 + static_cast<MidiPitch>(random() % 3));
            notes.push_back(
                AddNote({.tick = tick, .pitch = pitch, .duration = 240, .stave = stave, .accidental = accidental}));
        }
        // Notes of earlier runs stay in the list. One run's starts span at most 600 ticks, which
        // 200 percent stretches to 1200, so a step of 4800 keeps the runs from mixing.
        start += 4800;
        // Separates the order of selection from the order of filing; otherwise a command that used
        // the wrong one of the two could still give the expected list.
        std::ranges::shuffle(notes, random);
        for (const auto& note : notes) song->GetSelectList().AddObject(Selectable(note));
        const Entries filed = listed();
        std::vector<unsigned> keys;
        // The keys are noted before the command runs, because a changed key is how the model below
        // tells which notes were filed again.
        for (const auto& note : notes) keys.push_back(Persistable(note)->GetKey());

        song->StartNewOperation("Compress/Expand", 1);
        song->Compress(argsTried[run % std::size(argsTried)], DoubleDotted::Yes);

        // The model starts from the list as filed and replays the command one note at a time in
        // selection order. A note whose key did not change keeps its place among its equals.
        Entries expected = filed;
        std::vector<const IPersistable*> stayed;
        std::vector<const IPersistable*> refiled;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const IPersistable* note = Persistable(notes[i]).get();
            const unsigned key = note->GetKey();
            if (key == keys[i]) {
                stayed.push_back(note);
                continue;
            }
            refiled.push_back(note);
            // Matches by address, since several entries may have the same key and only this note
            // may leave.
            std::erase_if(expected, [note](const auto& entry) { return entry.second == note; });
            // The upper bound is the place after the last entry with an equal key. The search
            // needs a sorted list, which holds because notes not yet handled still carry their old
            // keys in expected.
            const auto after = std::ranges::upper_bound(expected, key, {}, &Entries::value_type::first);
            expected.insert(after, {key, note});
        }
        const Entries edited = listed();
        EXPECT_EQ(edited, expected);
        std::vector<const IPersistable*> selection;
        for (const auto& entry : song->GetSelectList().GetObjects()) {
            selection.push_back(SideAs<const IPersistable>(entry.get()));
        }
        // The select list should hold the untouched notes first and then the refiled ones, each
        // group in its earlier relative order.
        stayed.insert(stayed.end(), refiled.begin(), refiled.end());
        EXPECT_EQ(selection, stayed);

        song->Undo();
        EXPECT_EQ(listed(), filed);
        song->Redo();
        EXPECT_EQ(listed(), edited);
        // The second Undo checks that Redo left a step that can be undone again, and puts the
        // notes back before the next run adds more.
        song->Undo();
        EXPECT_EQ(listed(), filed);
    }
}

} // namespace
} // namespace qs::test
