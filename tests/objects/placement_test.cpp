#include <gtest/gtest.h>

#include <memory>

#include "placementfixture.h"
#include "qscore/layout/ipagelayout.h"
#include "testsupport/kindcalls.h"
#include "testsupport/testscoreobject.h"

namespace qs::test {
namespace {

using Placement = PlacementFixture;

TEST_F(Placement, HorizontalPlaceIsTheTicksPlaceOnItsLinePlusTheAdjustment)
{
    auto note = AddNote(960);
    note->SetXAdjust(7);
    EXPECT_EQ(test::XPosOf(*note), 200 + 240 + 7);
    EXPECT_FALSE(test::XPosOf(*AddNote(kLineEnd + 10)).has_value());
}

// A note reads its height in its clef; any other object stands on the stave
// by its own staff position.
TEST_F(Placement, HeightIsHalfALineGapPerStepFromTheMiddleLine)
{
    const auto middle = LayoutOf(context)->CalcPosition(OutputDeviceType::Screen, 960, -1, stave, true);
    ASSERT_TRUE(middle.has_value());
    const auto at = [this](Tick tick, NotePitch pitch) {
        auto object = MakeObject({tick, pitch, 0, {}, stave});
        return test::PosOf(*object, OutputDeviceType::Screen).value_or(-1);
    };
    EXPECT_EQ(at(960, 35), middle->y);
    EXPECT_EQ(at(960, 38), middle->y - 60);
    EXPECT_EQ(at(960, 32), middle->y + 60);
    EXPECT_EQ(at(kLineEnd + 10, 35), -1);
}

} // namespace
} // namespace qs::test
