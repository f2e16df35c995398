/*
 * Checks that the after-touch JSON map holds plain decimal texts, even for an id above the signed
 * 32-bit range.
 */
#include <gtest/gtest.h>

#include "qscore/objects/aftertouchjson.h"

namespace {

TEST(AfterTouchJson, ThreeDecimalTextsInKeyOrder)
{
    const auto map = qs::AfterTouchJson(4000000000u, -30, 127);
    std::string joined;
    for (const auto& [key, value] : map) joined += key + "=" + value + ";";
    EXPECT_EQ(joined, "id=4000000000;m_pressure=127;m_tick=-30;");
}

} // namespace
