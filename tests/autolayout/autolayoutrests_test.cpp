#include <gtest/gtest.h>

#include "autolayoutfixture.h"

namespace {

using qs::SymbolIndex;
using qs::Tick;
using RestList = std::vector<qs::test::RestAt>;

class AutoLayoutRests : public qs::test::AutoLayoutFixture {
protected:
    static qs::dlg::AutoLayoutArgs RestsOnly()
    {
        auto args = NoSteps();
        args.AutoRest = true;
        return args;
    }
};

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
        GapCase{
            "OffTheGridEnd", 0, 250, 4, 4, {{0, SymbolIndex::CROTCHETREST, 31}, {240, SymbolIndex::HDSQUAVERREST, 31}}},
        GapCase{"ShorterThanHalfTheGrid", 240, 247, 4, 4, {}},
        GapCase{"StartRoundedDown", 7, 22, 4, 4, {{0, SymbolIndex::HDSQUAVERREST, 31}}},
        GapCase{"StartRoundedUp", 8, 23, 4, 4, {{15, SymbolIndex::HDSQUAVERREST, 31}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoLayoutRests, NoRestsBeforeTheFirstOrAfterTheLastChordOrWhileAChordNoteSounds)
{
    Selected(480, 30, 240);
    Selected(480, 32, 720);
    Selected(960, 30);
    ASSERT_TRUE(Run(RestsOnly()).has_value());
    EXPECT_TRUE(Rests().empty());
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
    EXPECT_EQ(Notes().size(), 4u);
    EXPECT_EQ(Rests(), (RestList{{960, SymbolIndex::SEMIBREVEREST, 37}}));
}

INSTANTIATE_TEST_SUITE_P(Quantising, AutoLayoutRestsAfterCuts, ::testing::Bool());

TEST_F(AutoLayoutRests, SelectedRestsAreReplacedAndOthersKept)
{
    const auto factory = qs::MakeRestFactory(Services());
    const auto kept = factory(track, stave, 0, 31, SymbolIndex::CROTCHETREST);
    const auto stale = factory(track, stave, 240, 31, SymbolIndex::QUAVERREST);
    Select(stale);
    Selected(240, 30, 0);
    Selected(480, 30);
    ASSERT_TRUE(Run(RestsOnly()).has_value());
    EXPECT_EQ(Rests(), (RestList{{0, SymbolIndex::CROTCHETREST, 31}, {240, SymbolIndex::CROTCHETREST, 31}}));
    EXPECT_EQ(RestObjects().front(), qs::test::SelectableOf(kept));
    EXPECT_FALSE(IsSelected(stale));
}

TEST_F(AutoLayoutRests, ACrotchetTooShortForTheGridStillEnds)
{
    Selected(0, 30, 1);
    Selected(9, 30, 1);
    ASSERT_TRUE(Run(RestsOnly(), 8).has_value());
    EXPECT_EQ(Rests(), (RestList{{1, SymbolIndex::DSQUAVERREST, 31},
                                 {2, SymbolIndex::SQUAVERREST, 31},
                                 {4, SymbolIndex::QUAVERREST, 31},
                                 {8, SymbolIndex::DSQUAVERREST, 31}}));
}

} // namespace
