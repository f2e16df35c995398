#include <gtest/gtest.h>

#include <vector>

#include "qscore/render/beambars.h"

namespace qs {
namespace {

using Bars = BeamBars::Run;
using Stem = BeamBars::Stem;

constexpr int kGap = 20; // stubs at most 30 long

TEST(BeamBars, EqualNotesShareTheirBarsAndNeedNoStubs)
{
    const std::vector<Stem> quavers{{100, 1, 0, 120}, {200, 1, 120, 120}, {300, 1, 240, 120}};
    EXPECT_EQ(BeamBars::Plan(quavers, kGap), (std::vector<Bars>{{1, 100, 130}, {1, 100, 200}, {1, 200, 300}}));
}

TEST(BeamBars, ShorterNotesGetStubsTowardsTheirOwnBeat)
{
    // Semiquaver, quaver, semiquaver: one bar across, a right stub on the
    // first note and a left stub on the last.
    const std::vector<Stem> mixed{{100, 2, 0, 60}, {200, 1, 60, 120}, {300, 2, 180, 60}};
    EXPECT_EQ(BeamBars::Plan(mixed, kGap),
              (std::vector<Bars>{{2, 100, 130}, {1, 100, 200}, {1, 200, 300}, {2, 270, 300}}));

    // A dotted quaver and a semiquaver close together: the stub is half the distance.
    const std::vector<Stem> dotted{{100, 1, 0, 180}, {140, 2, 180, 60}};
    EXPECT_EQ(BeamBars::Plan(dotted, kGap), (std::vector<Bars>{{1, 100, 120}, {1, 100, 140}, {2, 120, 140}}));
}

TEST(BeamBars, AStubOffTheBeatPointsLeftAndAHiddenTailGetsNone)
{
    // Dotted quaver, semiquaver off the beat, quaver: the middle note's stub points back.
    const std::vector<Stem> offBeat{{100, 1, 0, 180}, {200, 2, 180, 60}, {300, 1, 240, 120}};
    EXPECT_EQ(BeamBars::Plan(offBeat, kGap),
              (std::vector<Bars>{{1, 100, 130}, {1, 100, 200}, {2, 170, 200}, {1, 200, 300}}));
    auto hidden = offBeat;
    hidden[1].stubsHidden = true;
    EXPECT_EQ(BeamBars::Plan(hidden, kGap), (std::vector<Bars>{{1, 100, 130}, {1, 100, 200}, {1, 200, 300}}));
}

TEST(BeamBars, FewerThanTwoStemsHaveNoBars)
{
    EXPECT_TRUE(BeamBars::Plan({}, kGap).empty());
    EXPECT_TRUE(BeamBars::Plan({{100, 2, 0, 60}}, kGap).empty());
}

} // namespace
} // namespace qs
