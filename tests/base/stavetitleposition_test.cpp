/*
 * Checks that stave title positions survive a trip through their names, which must match exactly
 * in case and spacing; other text reads as Disabled, and a value outside the enum is named by an
 * empty string.
 */
#include <gtest/gtest.h>

#include "qscore/base/stavetitleposition.h"

namespace qs {
namespace {

TEST(StaveTitlePosition, NamesRoundTripAndAnythingElseIsDisabled)
{
    for (auto p : {StaveTitlePosition::Above, StaveTitlePosition::Below, StaveTitlePosition::Left,
                   StaveTitlePosition::Disabled}) {
        EXPECT_EQ(StaveTitlePositionFromName(ToString(p)), p);
    }
    EXPECT_EQ(ToString(StaveTitlePosition::Left), "Left");
    for (const char* text : {"left", "ABOVE", "", " Above"}) {
        EXPECT_EQ(StaveTitlePositionFromName(text), StaveTitlePosition::Disabled) << text;
    }
    EXPECT_EQ(ToString(static_cast<StaveTitlePosition>(7)), "");
}

} // namespace
} // namespace qs
