/*
 * Drives the mouse gestures of score regions through the gesture table: starting a move, dropping
 * a part and drawing the drag image. The part under the mouse decides the effect, as the end
 * handle changes only the end while the region itself carries start, end, pitch and stave along.
 * Start comes before the changes, so that they can be undone together. Drag only draws, and its
 * boxes are read back from the recording device context.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/markings/decrescendoregion.h"
#include "qscore/markings/pedalregion.h"
#include "qscore/render/objectparts.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/regiondisplayfixture.h"

namespace qs::test {
namespace {

using RegionDisplay = RegionDisplayFixture;

TEST_F(RegionDisplay, AMoveIsOneUndoCopyAndUndoRestoresStartEndAndPlace)
{
    const auto region = AddRegion<DecrescendoRegion>(480, 960);
    GestureTable::Get().For(*region).Start(context, *region, {}, DisplayObjectType::Region);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Move RegionImpl");
    // Counted after Start, so the two setters below may add only one entry between them; a copy
    // for each would make it two.
    const int before = UndoCount();
    region->SetTick(1200);
    region->SetEndTick(2000);
    EXPECT_EQ(UndoCount(), before + 1);

    song->Undo();
    EXPECT_EQ(region->GetTick(), 480);
    EXPECT_EQ(region->GetRegionEndTick(), 960);
}

TEST_F(RegionDisplay, DroppingAnEndHandleMovesOnlyTheEndAndDroppingTheRegionMovesItAll)
{
    const auto region = AddRegion<PedalRegion>(960, 1440);
    const auto parts = test::PartsOf(region, OutputDeviceType::Screen);
    const KindGestures& gestures = GestureTable::Get().For(*region);
    // Starts on the end handle, the part dropped first.
    gestures.Start(context, *region, {}, DisplayObjectType::RegionTo);

    // Tick 980 is only 20 past the start at 960, so the end is held at 960 + 96 = 1056.
    gestures.Finish(context, *region, OutputDeviceType::Screen, At(980, stave), 0, parts[1]);
    EXPECT_EQ(region->GetTick(), 960);
    EXPECT_EQ(region->GetRegionEndTick(), 960 + 96) << "never shorter than the minimum span";

    // Dropping the whole region keeps its length of 96: the start goes to 480 and the end to 576,
    // with pitch 33 and the middle stave taken from the drop.
    gestures.Finish(context, *region, OutputDeviceType::Screen, At(480, middle), 33, parts[0]);
    EXPECT_EQ(region->GetTick(), 480);
    EXPECT_EQ(region->GetRegionEndTick(), 480 + 96);
    EXPECT_EQ(region->GetPitch(), 33);
    EXPECT_EQ(region->GetStave(), middle);

    // During play a drop must not move the region, though its place is valid and differs in tick,
    // stave and pitch.
    SetPlaying(true);
    gestures.Finish(context, *region, OutputDeviceType::Screen, At(0, stave), 30, parts[0]);
    SetPlaying(false);
    auto gone = MakeStave("Gone", 9);
    const auto vanished = At(0, gone);
    // The test lets go of its stave after the cursor was made from it, so the drop names a stave
    // that the test no longer holds.
    gone.reset();
    gestures.Finish(context, *region, OutputDeviceType::Screen, vanished, 30, parts[0]);
    auto invalid = At(0, stave);
    invalid.coord.isValid = false;
    gestures.Finish(context, *region, OutputDeviceType::Screen, invalid, 30, parts[1]);
    EXPECT_EQ(region->GetTick(), 480);
    EXPECT_EQ(region->GetRegionEndTick(), 480 + 96);
    EXPECT_EQ(region->GetStave(), middle);
}

TEST_F(RegionDisplay, DraggingTheEndStretchesTheImageFromTheStartToTheCursor)
{
    const auto region = AddRegion<PedalRegion>(960, 1440);
    CursorPos cursor = At(1440, stave);
    const KindGestures& gestures = GestureTable::Get().For(*region);
    gestures.Drag(context, *region, dc, {}, cursor, DisplayObjectType::RegionTo);
    gestures.Drag(context, *region, dc, {}, cursor, DisplayObjectType::Region);
    // The boxes come in the order of the drags, the end handle's first. Ticks 960 and 1440 lie at
    // x 1500 and 1900, so the moved region starts at 1900 and its width of 400 ends at 2300.
    const auto boxes = dc.CallsNamed("Rectangle");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].points.at(0).x, 1500);
    EXPECT_EQ(boxes[0].points.at(1).x, 1900);
    EXPECT_EQ(boxes[1].points.at(0).x, 1900) << "the whole region moved to the cursor";
    EXPECT_EQ(boxes[1].points.at(1).x, 2300) << "clipped to the end of the line";
}

} // namespace
} // namespace qs::test
