/*
 * Checks two font height conversions against fixed pairs, then the switch that decides which one
 * HeightConversion uses from then on.
 */
#include <gtest/gtest.h>

#include "qscore/context/fontutils.h"

namespace {

using qs::FontUtils;

TEST(FontUtils, Conversions)
{
    // No straight multiple: 212 for 16 is 13.25 a unit, which would make 13 give 172.25, not 176.
    const std::pair<int, int> screen[] = {{-16, -212}, {16, 212}, {-13, -176}, {0, 0}, {-1, -18}};
    for (const auto& [h, expected] : screen) EXPECT_EQ(FontUtils::ScreenConversion(h), expected) << h;
    const std::pair<int, int> old[] = {{12, -212}, {0, 0}, {-12, 212}, {10, -176}};
    for (const auto& [h, expected] : old) EXPECT_EQ(FontUtils::OldFontConversion(h), expected) << h;
}

TEST(FontUtils, SelectionSwitchesTheCurrentConversion)
{
    EXPECT_EQ(FontUtils::HeightConversion(-16), -212); // the screen conversion at start
    EXPECT_EQ(FontUtils::SelectHeightConversion(false), &FontUtils::OldFontConversion);
    EXPECT_EQ(FontUtils::HeightConversion(12), -212);
    // Selecting the screen conversion last also puts back the one in force at the start.
    EXPECT_EQ(FontUtils::SelectHeightConversion(true), &FontUtils::ScreenConversion);
    EXPECT_EQ(FontUtils::HeightConversion(12), 159);
}

} // namespace
