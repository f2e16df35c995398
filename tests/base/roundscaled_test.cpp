/*
 * Pins how a tick count times a factor becomes a whole tick: 5 x 0.5 = 2.5 gives 3 and -2.5 gives
 * -3, a product past the Tick range stops at its maximum, and NaN gives 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qscore/base/roundscaled.h"

namespace qs {
namespace {

TEST(RoundScaledTest, RoundsTheProductHalvesAwayFromZero)
{
    const struct {
        Tick ticks;
        double factor;
        Tick expected;
    } cases[] = {
        {240, 1.0, 240},        {3, 1.5, 5},  {5, 0.5, 3},     {-5, 0.5, -3},
        {240, 0.25, 60},        {1, 0.25, 0}, {160, 1.5, 240}, {2'000'000'000, 4.0, std::numeric_limits<Tick>::max()},
        {240, std::nan(""), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundScaled(c.ticks, c.factor), c.expected) << c.ticks << " x " << c.factor;
    }
}

} // namespace
} // namespace qs
