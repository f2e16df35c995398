/*
 * Checks how Auto Layout fills silence between chords with rests: which signs it picks, where they
 * start and at what staff position. Fixtures put selected notes, and so gaps, into a song, run the
 * layout with the rest step on, and compare the song's rests with a written list or, for random
 * gaps, with rules that hold in any meter. Notes have to be placed before the run, and a gap needs
 * a note on both sides, which is why the tests place a closing note. Ticks count 240 to the
 * crotchet except in the last test, which shrinks it to 8.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "autolayoutfixture.h"

namespace {

using qs::SymbolIndex;
using qs::Tick;
using RestList = std::vector<qs::test::RestAt>;

class AutoLayoutRests : public qs::test::AutoLayoutFixture {
protected:
    // With the rest step alone switched on, off-grid ticks such as 7 or 250 reach the gap filling
    // as placed, so the expected rests show its own rounding.
    static qs::dlg::AutoLayoutArgs RestsOnly()
    {
        auto args = NoSteps();
        args.AutoRest = true;
        return args;
    }
};

// Each expected rest is its start tick, its sign and its staff position: 37 for a semibreve, 35
// for a minim, 31 for the shorter signs.
struct GapCase {
    const char* name;
    Tick gapStart; // where the first note, at tick 0, ends
    Tick gapEnd;   // where the second note starts
    int numerator;
    int denominator;
    RestList expected;
};

class AutoLayoutGaps : public AutoLayoutRests, public ::testing::WithParamInterface<GapCase> {};

// The first note stands at 0 and lasts until the gap; a gap starting at 0 is
// written as a note of length 0 there.
TEST_P(AutoLayoutGaps, AGapBetweenChordsIsFilledWithTheLongestRestsThatFitTheBarAndTheGrid)
{
    const auto& c = GetParam();
    Selected(0, 30, c.gapStart);
    Selected(c.gapEnd, 30);
    ASSERT_TRUE(Run(RestsOnly(), qs::kDefaultCrotchetDuration, c.numerator, c.denominator).has_value());
    EXPECT_EQ(Rests(), c.expected);
}

// A rest starts on a multiple of its own length within the bar, so the gap 240-960 opens with a
// crotchet: a minim may start at 480 but not at 240. In 3/4 the bar line at 720 divides the gap
// 480-1200 into a crotchet and a minim. The last cases round to the nearest multiple of 15, a
// sixteenth of a crotchet: 250 becomes 255, so one more short rest follows 240; 247 becomes 240
// and leaves no gap; 7 goes down to 0 and 8 up to 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoLayoutGaps,
    ::testing::Values(
        GapCase{"Crotchet", 240, 480, 4, 4, {{240, SymbolIndex::CROTCHETREST, 31}}},
        GapCase{"CrotchetAndMinim",
                240,
                960,
                4,
                4,
                {{240, SymbolIndex::CROTCHETREST, 31}, {480, SymbolIndex::MINIMREST, 35}}},
        GapCase{"WholeBar", 960, 1920, 4, 4, {{960, SymbolIndex::SEMIBREVEREST, 37}}},
        GapCase{"WholeBarOfThreeFour",
                720,
                1440,
                3,
                4,
                {{720, SymbolIndex::MINIMREST, 35}, {1200, SymbolIndex::CROTCHETREST, 31}}},
        GapCase{"WholeBarOfSixEight",
                720,
                1440,
                6,
                8,
                {{720, SymbolIndex::MINIMREST, 35}, {1200, SymbolIndex::CROTCHETREST, 31}}},
        GapCase{"ThreeFourOverTheBarLine",
                480,
                1200,
                3,
                4,
                {{480, SymbolIndex::CROTCHETREST, 31}, {720, SymbolIndex::MINIMREST, 35}}},
        GapCase{"SixEightOverTheBarLine",
                360,
                1200,
                6,
                8,
                {{360, SymbolIndex::QUAVERREST, 31},
                 {480, SymbolIndex::CROTCHETREST, 31},
                 {720, SymbolIndex::MINIMREST, 35}}},
        GapCase{
            "OffTheGridEnd", 0, 250, 4, 4, {{0, SymbolIndex::CROTCHETREST, 31}, {240, SymbolIndex::HDSQUAVERREST, 31}}},
        GapCase{"ShorterThanHalfTheGrid", 240, 247, 4, 4, {}},
        GapCase{"StartRoundedDown", 7, 22, 4, 4, {{0, SymbolIndex::HDSQUAVERREST, 31}}},
        GapCase{"StartRoundedUp", 8, 23, 4, 4, {{15, SymbolIndex::HDSQUAVERREST, 31}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Meter {
    int numerator;
    int denominator;
};

class AutoLayoutRestsInMeters : public AutoLayoutRests, public ::testing::WithParamInterface<Meter> {
protected:
    // The lengths hold for a crotchet of 240 ticks only. A sign outside the table makes at()
    // throw, which fails the test.
    static Tick LengthOf(SymbolIndex sign)
    {
        static const std::map<SymbolIndex, Tick> lengths{
            {SymbolIndex::SEMIBREVEREST, 960}, {SymbolIndex::MINIMREST, 480},  {SymbolIndex::CROTCHETREST, 240},
            {SymbolIndex::QUAVERREST, 120},    {SymbolIndex::SQUAVERREST, 60}, {SymbolIndex::DSQUAVERREST, 30},
            {SymbolIndex::HDSQUAVERREST, 15}};
        return lengths.at(sign);
    }
};

// Gaps of every size on the grid, starting anywhere in the bar: each is filled
// whole, by rests that stay inside their bar and start on a multiple of their
// own length within it.
TEST_P(AutoLayoutRestsInMeters, EveryGapIsFilledByRestsThatStayInsideTheirBar)
{
    const auto [numerator, denominator] = GetParam();
    // Multiplying before dividing keeps the bar exact: 7/8 gives 960 * 7 / 8 = 840 ticks.
    const Tick bar = qs::kDefaultCrotchetDuration * 4 * numerator / denominator;
    constexpr Tick kGrid = qs::kDefaultCrotchetDuration / 16;
    // The fixed seed gives the same gaps on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 random(84);
    std::uniform_int_distribution<Tick> steps(1, 3 * bar / kGrid);
    std::vector<std::pair<Tick, Tick>> gaps;
    Tick tick = 0;
    for (int i = 0; i < 120; ++i) {
        // The remainder is taken first, so a note lasts 0 to 63 grid steps, at most 945 ticks. The
        // gap below is at least one step and at most three bars, so it is never empty.
        const Tick duration = steps(random) % 64 * kGrid;
        Selected(tick, 30, duration);
        const Tick gap = steps(random) * kGrid;
        gaps.emplace_back(tick + duration, tick + duration + gap);
        tick += duration + gap;
    }
    // Closes the last gap; no rests are written after the last chord.
    Selected(tick, 30);
    ASSERT_TRUE(Run(RestsOnly(), qs::kDefaultCrotchetDuration, numerator, denominator).has_value());

    const auto rests = Rests();
    // Runs on through all the gaps, so the rests must come in tick order. A rest that starts while
    // a note sounds is met in the following gap and fails the comparison with its start.
    std::size_t next = 0;
    for (const auto& [from, to] : gaps) {
        Tick at = from;
        for (; next < rests.size() && std::get<0>(rests[next]) < to; ++next) {
            const auto [start, sign, position] = rests[next];
            const Tick length = LengthOf(sign);
            EXPECT_EQ(start, at) << "gap " << from << "-" << to;
            // Compares the bar of the last tick the rest fills, so one ending exactly on the bar
            // line passes: in 4/4, a minim at 480 fills up to 959, still bar 0.
            EXPECT_EQ(start / bar, (start + length - 1) / bar) << "rest at " << start << " crosses a bar line";
            EXPECT_EQ(start % bar % length, 0) << "rest at " << start << " of " << length;
            // Goes on from where this rest really ends, so one misplaced rest does not make each
            // later one fail too.
            at = start + length;
        }
        // Also catches a gap with no rests at all, as the position is then still the gap's start.
        EXPECT_EQ(at, to) << "gap " << from << "-" << to;
    }
    // Rests left over here would stand at or after the closing note.
    EXPECT_EQ(next, rests.size());
}

INSTANTIATE_TEST_SUITE_P(Meters, AutoLayoutRestsInMeters,
                         ::testing::Values(Meter{4, 4}, Meter{3, 4}, Meter{2, 4}, Meter{5, 4}, Meter{6, 8}, Meter{3, 8},
                                           Meter{5, 8}, Meter{7, 8}, Meter{12, 8}, Meter{2, 2}),
                         [](const auto& info) {
                             return std::to_string(info.param.numerator) + "_" + std::to_string(info.param.denominator);
                         });

TEST_F(AutoLayoutRests, NoRestsBeforeTheFirstOrAfterTheLastChordOrWhileAChordNoteSounds)
{
    Selected(480, 30, 240);
    // The longer note of the chord sounds until 1200, past the next chord at 960, so the end of
    // the shorter one at 720 opens no gap.
    Selected(480, 32, 720);
    Selected(960, 30);
    ASSERT_TRUE(Run(RestsOnly()).has_value());
    EXPECT_TRUE(Rests().empty());
}

// A stray note thousands of bars after the music, as a sequencer leaves one:
// with every step of the defaults, each empty bar costs one semibreve rest at
// its start and nothing more.
TEST_F(AutoLayoutRests, EachEmptyBarBeforeAStrayNoteGetsOneBarRestAndNothingElse)
{
    constexpr int kEmptyBars = 14500;
    constexpr Tick kBar = 960;
    Selected(0, 30, kBar);
    Selected((kEmptyBars + 1) * kBar, 30);
    const std::size_t before = song->GetNoteList().size();
    ASSERT_TRUE(Run(qs::dlg::AutoLayoutArgs{}).has_value());
    const auto rests = Rests();
    ASSERT_EQ(rests.size(), static_cast<std::size_t>(kEmptyBars));
    for (std::size_t i = 0; i < rests.size(); ++i) {
        // Stops at the first wrong bar instead of reporting up to 14500 of them.
        ASSERT_EQ(rests[i], (qs::test::RestAt{static_cast<Tick>(i + 1) * kBar, SymbolIndex::SEMIBREVEREST, 37}))
            << "bar " << i + 1;
    }
    // The note list holds rests as well as notes, so this growth leaves no room for an added note
    // or piece.
    EXPECT_EQ(song->GetNoteList().size(), before + rests.size());
}

class AutoLayoutRestsAfterCuts : public AutoLayoutRests, public ::testing::WithParamInterface<bool> {};

// A note held over a shorter one is cut where that one ends; the piece cut
// off sounds on, and no rest is written in its time, whether the notes were
// quantised before the cut or not.
TEST_P(AutoLayoutRestsAfterCuts, NoRestIsWrittenWhileAPieceCutOffANoteSounds)
{
    Selected(0, 30, 960);
    Selected(0, 32, 240);
    Selected(1920, 30);
    auto args = RestsOnly();
    args.AutoSplit = true;
    args.VisualQuantise = GetParam();
    ASSERT_TRUE(Run(args).has_value());
    // Two pieces of the long note, the short note and the closing note: this shows that the cut
    // took place, without which the rest check would prove little.
    EXPECT_EQ(Notes().size(), 4u);
    EXPECT_EQ(Rests(), (RestList{{960, SymbolIndex::SEMIBREVEREST, 37}}));
}

INSTANTIATE_TEST_SUITE_P(Quantising, AutoLayoutRestsAfterCuts, ::testing::Bool());

TEST_F(AutoLayoutRests, SelectedRestsAreReplacedAndOthersKept)
{
    const auto factory = qs::MakeRestFactory(Services());
    // Left unselected, and placed before the first chord, where the layout writes no rests: a rest
    // found at 0 can only be this one.
    const auto kept = factory(track, stave, 0, 31, SymbolIndex::CROTCHETREST);
    // A quaver where the gap 240-480 calls for a crotchet, so the sign at 240 tells whether it was
    // replaced.
    const auto stale = factory(track, stave, 240, 31, SymbolIndex::QUAVERREST);
    Select(stale);
    Selected(240, 30, 0);
    Selected(480, 30);
    ASSERT_TRUE(Run(RestsOnly()).has_value());
    EXPECT_EQ(Rests(), (RestList{{0, SymbolIndex::CROTCHETREST, 31}, {240, SymbolIndex::CROTCHETREST, 31}}));
    // Compares the object itself, since a new rest with the same tick, sign and position would
    // pass the list check.
    EXPECT_EQ(RestObjects().front(), qs::test::SelectableOf(kept));
    EXPECT_FALSE(IsSelected(stale));
}

TEST_F(AutoLayoutRests, ACrotchetTooShortForTheGridStillEnds)
{
    Selected(0, 30, 1);
    Selected(9, 30, 1);
    // With 8 ticks to the crotchet, a sixteenth of it is 0 in whole ticks, and a rest of no length
    // would never bring the filling nearer the gap's end. The shortest usable rest is the
    // demisemiquaver of 1 tick, so the gap 1-9 is filled by lengths 1, 2, 4 and 1, starting at 1,
    // 2, 4 and 8.
    ASSERT_TRUE(Run(RestsOnly(), 8).has_value());
    EXPECT_EQ(Rests(), (RestList{{1, SymbolIndex::DSQUAVERREST, 31},
                                 {2, SymbolIndex::SQUAVERREST, 31},
                                 {4, SymbolIndex::QUAVERREST, 31},
                                 {8, SymbolIndex::DSQUAVERREST, 31}}));
}

} // namespace
