/*
 * Runs Auto Layout on a few notes with one or two of its steps switched on and checks the stem
 * sides, tie sides, flipped heads and shown accidentals it leaves behind. Tests add notes through
 * the fixture, selected or unselected, often preset them to the opposite of the expected result so
 * that a step doing nothing would fail, then call Run and read the notes back through NoteView.
 * Chords and bars with several variants are driven by parameter tables, whose case names become
 * the test names.
 */
#include <gtest/gtest.h>

#include <set>

#include "autolayoutfixture.h"
#include "qscore/objects/inoteview.h"
#include "testsupport/kitedits.h"

namespace {

using qs::NotePitch;
using qs::SharpOrFlat;
using qs::Tick;

class AutoLayoutStems : public qs::test::AutoLayoutFixture {
protected:
    // Takes a pointer to the flag, so a test names the step it wants. Starting from NoSteps()
    // keeps the other steps from touching the values under test.
    static qs::dlg::AutoLayoutArgs Only(bool qs::dlg::AutoLayoutArgs::*step)
    {
        auto args = NoSteps();
        args.*step = true;
        return args;
    }
};

// In the treble clef the middle line is B (41).
TEST_F(AutoLayoutStems, StemsPointAwayFromTheMiddleLineAndTiesAwayFromTheStems)
{
    const auto onLine = Selected(0, 41);
    const auto above = Selected(240, 42);
    // Both stems start at the opposite of what is expected below, so the run has to turn each of
    // them.
    qs::test::EditNote(*onLine, {.orientation = 0});
    qs::test::EditNote(*above, {.orientation = 1});
    const auto onLineAgain = Unselected(480, 41);
    // Tick 960, past the tied notes, so the slur from tick 240 spans them.
    const auto aboveAgain = Unselected(240 + 240 * 3, 42);
    const auto tiedAbove = Unselected(720, 42);
    ASSERT_TRUE(Tie(onLineAgain, Unselected(720, 41)));
    ASSERT_TRUE(Tie(above, tiedAbove));
    ASSERT_TRUE(Slur(above, aboveAgain));
    const auto fromLine = qs::test::NoteView(onLineAgain).GetTieRight();
    const auto fromAbove = qs::test::NoteView(above).GetTieRight();
    const auto slur = qs::test::TieableOf(above)->GetSlurRight();
    // Each tie starts on the wrong side too: the expected side is the opposite of the value its
    // first note's stem should have, 0 against 1 on the line and 1 against 0 above it.
    SetCurveOrientation(fromLine, 1);
    SetCurveOrientation(fromAbove, 0);
    // Remembered rather than preset, because the step must leave a selected slur as it found it.
    const int slurSide = CurveOf(slur)->GetOrientation();
    for (const auto& curve : {fromLine, fromAbove, slur}) Select(std::dynamic_pointer_cast<qs::ISelectable>(curve));

    ASSERT_TRUE(Run(Only(&qs::dlg::AutoLayoutArgs::AutoOrient)).has_value());
    EXPECT_EQ(qs::test::NoteView(onLine).GetOrientation(), 1);
    EXPECT_EQ(qs::test::NoteView(above).GetOrientation(), 0);
    EXPECT_EQ(CurveOf(fromLine)->GetOrientation(), 0);
    EXPECT_EQ(CurveOf(fromAbove)->GetOrientation(), 1);
    EXPECT_EQ(CurveOf(slur)->GetOrientation(), slurSide);
}

TEST_F(AutoLayoutStems, ANoteOnAStaveWithoutAClefIsSkippedAndTheOthersAreStillSet)
{
    const auto bare = AddStave("Bare", 2);
    const auto lost = AddNote({0, 30, 240, bare, track});
    qs::test::EditNote(*lost, {.orientation = 0});
    Select(lost);
    // Same pitch and same starting stem as the note without a clef, but on the fixture's own
    // stave: only the clef can explain why one stem turns and the other doesn't.
    const auto found = Selected(240, 30);
    qs::test::EditNote(*found, {.orientation = 0});
    ASSERT_TRUE(Run(Only(&qs::dlg::AutoLayoutArgs::AutoOrient)).has_value());
    EXPECT_EQ(qs::test::NoteView(lost).GetOrientation(), 0);
    EXPECT_EQ(qs::test::NoteView(found).GetOrientation(), 1);
}

// One chord, its pitches listed from the lowest up, and the pitches whose heads must end up
// flipped.
struct FlipCase {
    const char* name;
    std::vector<NotePitch> chord;
    std::set<NotePitch> flipped;
};

class AutoLayoutHeads : public AutoLayoutStems, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(AutoLayoutHeads, HeadsAlternateUpARunOfSeconds)
{
    std::vector<std::shared_ptr<qs::Note>> notes;
    for (const NotePitch pitch : GetParam().chord) {
        notes.push_back(Selected(0, pitch));
        // Starting flipped means the step must also clear marks that are not needed, as in CEG,
        // where the expected set is empty.
        qs::test::EditNote(*notes.back(), {.headFlipped = true});
    }
    // A later chord keeps its own marks.
    const auto later = Selected(240, GetParam().chord.front() + 1);
    ASSERT_TRUE(Run(Only(&qs::dlg::AutoLayoutArgs::AutoFlip)).has_value());
    std::set<NotePitch> flipped;
    for (const auto& note : notes) {
        if (qs::test::NoteView(note).IsHeadFlipped()) flipped.insert(qs::test::NoteView(note).GetPitch());
    }
    EXPECT_EQ(flipped, GetParam().flipped);
    EXPECT_FALSE(qs::test::NoteView(later).IsHeadFlipped());
}

// In CDEF, 35 stays, 36 flips as a second above it, 37 stays because its lower neighbour has
// flipped, and 38 flips again. Neither the thirds of CEG nor a unison is a second, so nothing
// flips there.
INSTANTIATE_TEST_SUITE_P(Chords, AutoLayoutHeads,
                         ::testing::Values(FlipCase{"CDE", {35, 36, 37}, {36}},
                                           FlipCase{"CDEF", {35, 36, 37, 38}, {36, 38}},
                                           FlipCase{"CEG", {35, 37, 39}, {}}, FlipCase{"Unison", {35, 35}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected flags in shown match notes by index, so both lists need the same length and order.
struct AccidentalCase {
    const char* name;
    std::vector<std::pair<Tick, SharpOrFlat>> notes; // at pitch 38 (F)
    std::vector<bool> shown;
};

class AutoLayoutAccidentals : public AutoLayoutStems, public ::testing::WithParamInterface<AccidentalCase> {};

// Every note starts with its accidental shown, except where a case says the
// flag must stay as it was.
TEST_P(AutoLayoutAccidentals, AnAccidentalShowsWhenItDiffersFromTheLastOneAtItsStepInTheBar)
{
    std::vector<std::shared_ptr<qs::Note>> notes;
    for (const auto& [tick, accidental] : GetParam().notes) {
        notes.push_back(Selected(tick, 38, 240, accidental));
        qs::test::EditNote(*notes.back(), {.showAccidental = accidental == SharpOrFlat::None ? false : true});
    }
    ASSERT_TRUE(Run(Only(&qs::dlg::AutoLayoutArgs::AutoAccident)).has_value());
    std::vector<bool> shown;
    for (const auto& note : notes) shown.push_back(qs::test::NoteView(note).GetShowAccidental());
    EXPECT_EQ(shown, GetParam().shown);
}

// In the first case the sharp at 240 repeats the one at 0 and is hidden, while 960 opens a new bar
// and shows its sign again. In the last case the note without an accidental shows nothing itself,
// yet it still counts as a change, so the sharp at 480 is shown.
INSTANTIATE_TEST_SUITE_P(
    Bars, AutoLayoutAccidentals,
    ::testing::Values(AccidentalCase{"SharpTwiceThenNextBar",
                                     {{0, SharpOrFlat::Sharp}, {240, SharpOrFlat::Sharp}, {960, SharpOrFlat::Sharp}},
                                     {true, false, true}},
                      AccidentalCase{"SharpNaturalSharp",
                                     {{0, SharpOrFlat::Sharp}, {240, SharpOrFlat::Natural}, {480, SharpOrFlat::Sharp}},
                                     {true, true, true}},
                      AccidentalCase{"SharpNoneSharp",
                                     {{0, SharpOrFlat::Sharp}, {240, SharpOrFlat::None}, {480, SharpOrFlat::Sharp}},
                                     {true, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// A chord is one track's, but a bar's accidentals are the stave's: the page
// draws every track's notes on it together, and a reader takes a sign on
// from any of them, the unselected ones included.
TEST_F(AutoLayoutStems, OtherTracksTakePartInNoChordButInTheStavesBar)
{
    const auto sharp = Selected(0, 38, 240, SharpOrFlat::Sharp);
    const auto other = AddTrack("Bass");
    // Another track but the same stave, which is what brings this natural into the bar's
    // accidentals.
    const auto natural = AddNote({240, 38, 240, stave, other, SharpOrFlat::Natural});
    Select(natural);
    const auto second = Selected(480, 38, 240, SharpOrFlat::Sharp);
    // A second above the sharp at the same tick and in the same track, so this head must flip.
    const auto step = Selected(480, 39);
    qs::test::EditNote(*step, {.headFlipped = false});
    Select(AddNote({480, 40, 240, stave, other}));
    const auto third = Selected(720, 38, 240, SharpOrFlat::Sharp);
    // Shown beforehand, so only the run can hide it.
    qs::test::EditNote(*third, {.showAccidental = true});
    auto args = Only(&qs::dlg::AutoLayoutArgs::AutoAccident);
    args.AutoFlip = true;
    ASSERT_TRUE(Run(args).has_value());
    EXPECT_TRUE(qs::test::NoteView(step).IsHeadFlipped());
    EXPECT_TRUE(qs::test::NoteView(sharp).GetShowAccidental());
    EXPECT_TRUE(qs::test::NoteView(natural).GetShowAccidental());
    // After the other track's natural the sharp is needed again, and then not.
    EXPECT_TRUE(qs::test::NoteView(second).GetShowAccidental());
    EXPECT_FALSE(qs::test::NoteView(third).GetShowAccidental());
}

// An unselected note's sign is read as it shows: after its natural the
// sharp is needed again; a sign a reader never saw carries nothing.
TEST_F(AutoLayoutStems, AnUnselectedNoteTakesPartInTheBarAsItShows)
{
    // Were the natural at 240 ignored, the sharp at 480 would merely repeat this one and lose its
    // sign.
    Selected(0, 38, 240, SharpOrFlat::Sharp);
    const auto natural = Unselected(240, 38, 240, SharpOrFlat::Natural);
    qs::test::EditNote(*natural, {.showAccidental = true});
    const auto again = Selected(480, 38, 240, SharpOrFlat::Sharp);
    ASSERT_TRUE(Run(Only(&qs::dlg::AutoLayoutArgs::AutoAccident)).has_value());
    EXPECT_TRUE(qs::test::NoteView(again).GetShowAccidental());
}

TEST_F(AutoLayoutStems, AHiddenSignOfAnUnselectedNoteCarriesNothing)
{
    // If this hidden sharp counted, the selected one at 240 would be a repeat and go unshown. The
    // run must not reveal it either, as it is unselected.
    const auto hidden = Unselected(0, 38, 240, SharpOrFlat::Sharp);
    qs::test::EditNote(*hidden, {.showAccidental = false});
    const auto sharp = Selected(240, 38, 240, SharpOrFlat::Sharp);
    ASSERT_TRUE(Run(Only(&qs::dlg::AutoLayoutArgs::AutoAccident)).has_value());
    EXPECT_TRUE(qs::test::NoteView(sharp).GetShowAccidental());
    EXPECT_FALSE(qs::test::NoteView(hidden).GetShowAccidental());
}

} // namespace
