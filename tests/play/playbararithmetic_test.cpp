// The player bar's numbers: scroll range, ticks and marker places.
#include <gtest/gtest.h>

#include <climits>

#include "qscore/play/playbararithmetic.h"

namespace qs {
namespace {

TEST(PlayBarArithmetic, TheRangeNeverPassesItsUnitsAndStepsByAtLeastOne)
{
    struct Case {
        Tick length;
        playbar::Range range;
    };
    // The first number is the ticks a unit, length / 32000 + 1, and the second the length divided
    // by it: 64000 gives 3 and 21333. The third is a 200th of that, 106, but at least 1, and the
    // fourth ten times the third. A negative length counts as 0.
    const Case cases[] = {
        {64000, {3, 21333, 106, 1060}},
        {31999, {1, 31999, 159, 1590}},
        {32000, {2, 16000, 80, 800}},
        {100, {1, 100, 1, 10}},
        {0, {1, 0, 1, 10}},
        {-5, {1, 0, 1, 10}},
        {INT_MAX, {67109, 31999, 159, 1590}},
    };
    for (const auto& [length, range] : cases) EXPECT_EQ(playbar::RangeFor(length), range) << length;
}

TEST(PlayBarArithmetic, TheThumbAtTheRightEndGoesToTheSongsEndNotBeyond)
{
    const auto range = playbar::RangeFor(64001); // 3 ticks a unit
    // The maximum is 64001 / 3 = 21333 units, and 21333 * 3 = 63999: rounding down leaves the
    // right end two ticks short of the song's end.
    EXPECT_EQ(playbar::TickAt(range, range.maximum, 64001), 63999);
    EXPECT_EQ(playbar::TickAt(playbar::RangeFor(64000), 21333, 64000), 63999);
    EXPECT_EQ(playbar::TickAt(range, INT_MAX, 64001), 63999) << "a position past the range is clamped";
    EXPECT_EQ(playbar::PositionOf(range, 64001), range.maximum);
    EXPECT_EQ(playbar::PositionOf(range, -10), 0);
}

TEST(PlayBarArithmetic, MarkersTurnIntoPlacesAndBackWithoutDividingByZero)
{
    // A strip of 206 pixels with margins of 3: 200 pixels for 1000 ticks.
    EXPECT_EQ(playbar::MarkerX(500, 1000, 206, 3), 103);
    // The way back is (103 - 3) * 1000 / 200 = 500, so one pixel is worth 5 ticks.
    EXPECT_EQ(playbar::MarkerTick(103, 1000, 206, 3), 500);
    EXPECT_EQ(playbar::MarkerX(std::nullopt, 1000, 206, 3), 3) << "an absent marker stands at the left end";
    EXPECT_EQ(playbar::MarkerX(5000, 1000, 206, 3), 203) << "past the end stays on the strip";
    EXPECT_EQ(playbar::MarkerTick(0, 1000, 206, 3), 0) << "left of the strip is no negative tick";
    EXPECT_EQ(playbar::MarkerTick(1, 1000, 206, 3), 0);
    EXPECT_EQ(playbar::MarkerTick(104, 1000, 206, 3), 505);
    EXPECT_EQ(playbar::MarkerX(500, 0, 206, 3), 3) << "an empty song";
    // The margins take up all 6 pixels, which leaves a width of 0 to divide by.
    EXPECT_EQ(playbar::MarkerTick(50, 1000, 6, 3), 0) << "a strip with no room";
    // INT_MAX times 200 doesn't fit in 32 bits, yet the marker has to land on the right end.
    EXPECT_EQ(playbar::MarkerX(INT_MAX, INT_MAX, 206, 3), 203);
}

} // namespace
} // namespace qs
