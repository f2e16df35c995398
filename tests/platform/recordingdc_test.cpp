/*
 * Pins down how RecordingDc, a device context that keeps its calls for tests, imitates the state
 * rules of a GDI one. Drawing calls are read back through CallsNamed with their points and the
 * state at that moment, while the getters show the current state. The tests cover mapping, saved
 * levels, clipping, text alignment and the output kind derived from the technology.
 */
#include <gtest/gtest.h>

#include "platform/outputdevicetypeof.h"
#include "testsupport/recordingdc.h"

namespace platform {
namespace {

using P = geom::Point<int>;
using R = geom::Rect<int>;
using qs::test::RecordingDc;

TEST(RecordingDc, RecordsDrawingInLogicalUnitsWithTheStateInForce)
{
    RecordingDc dc;
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt({1270, 1270});
    dc.SetViewportExt({96, 96});
    dc.SelectPen({PenStyle::Dot, 0, qs::Colour{0x0000FF}});
    dc.SetRop2(Rop2::NotXorPen);
    dc.MoveTo({100, 200});
    dc.LineTo({300, 200});
    dc.Rectangle(R(10, 20, 30, 40));

    const auto lines = dc.CallsNamed("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    // The start point comes from the MoveTo before it. Points stay logical although the mapping
    // scales them.
    EXPECT_EQ(lines[0].points, (std::vector<P>{{100, 200}, {300, 200}}));
    EXPECT_EQ(lines[0].state.rop, Rop2::NotXorPen);
    EXPECT_EQ(lines[0].state.pen.style, PenStyle::Dot);
    EXPECT_EQ(dc.GetCurrentPosition(), P(300, 200));
    EXPECT_EQ(dc.CallsNamed("Rectangle")[0].points, (std::vector<P>{{10, 20}, {30, 40}}));
    // Scaled by viewport over window extent: 1270 * 96 / 1270 = 96 and 635 * 96 / 1270 = 48.
    EXPECT_EQ(dc.LPtoDP({1270, 635}), P(96, 48));
}

TEST(RecordingDc, RestoreDcGoesBackToASavedLevelAndDropsTheLaterOnes)
{
    RecordingDc dc;
    const int first = dc.SaveDc();
    dc.SelectPen(Pen::Null());
    dc.SetMapMode(MapMode::LoMetric);
    const int second = dc.SaveDc();
    dc.SetTextColour(qs::Colour{0x123456});
    dc.SaveDc();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    // -1 means the latest save, level 3, which was made after the colour was set, so the colour
    // survives.
    EXPECT_TRUE(dc.RestoreDc(-1));
    EXPECT_EQ(dc.GetTextColour(), qs::Colour{0x123456});
    // Level 2 was saved before the colour was set, so the colour falls back to 0.
    EXPECT_TRUE(dc.RestoreDc(second));
    EXPECT_EQ(dc.GetTextColour(), qs::Colour{0});
    EXPECT_EQ(dc.GetMapMode(), MapMode::LoMetric) << "the mapping is part of what is saved";
    EXPECT_FALSE(dc.RestoreDc(2)) << "level 2 went with the restore";
    EXPECT_FALSE(dc.RestoreDc(0));
    EXPECT_TRUE(dc.RestoreDc(first));
    EXPECT_EQ(dc.GetPen(), Pen::Black());
    EXPECT_EQ(dc.GetMapMode(), MapMode::Text);
    // Restoring level 1 emptied the stack, so there is no latest save left.
    EXPECT_FALSE(dc.RestoreDc(-1));
}

TEST(RecordingDc, ClipStaysOnTheDeviceWhenTheMappingMoves)
{
    RecordingDc dc;
    dc.SelectClipRect(R(10, 10, 50, 60));
    dc.SetViewportOrg({5, 0});
    // The clip still covers 10 to 50 on the device; with the origin at 5 that reads as 5 to 45 in
    // logical units.
    EXPECT_EQ(dc.GetClipBox(), R(5, 10, 45, 60));
    dc.SelectClipRect(std::nullopt);
    EXPECT_FALSE(dc.GetClipBox());
}

TEST(RecordingDc, UnknownTextAlignmentIsRefusedAndTheOldOneKept)
{
    RecordingDc dc;
    // The setter returns the previous alignment, here the default of a new context.
    EXPECT_EQ(dc.SetTextAlign(textalign::Baseline | textalign::Center), textalign::Top | textalign::Left);
    EXPECT_EQ(dc.SetTextAlign(0x100), kGdiError);
    EXPECT_EQ(dc.GetTextAlign(), textalign::Baseline | textalign::Center);
}

TEST(RecordingDc, OutputKindFollowsTheTechnology)
{
    EXPECT_EQ(OutputDeviceTypeOf(RecordingDc(Technology::RasterDisplay)), qs::OutputDeviceType::Screen);
    EXPECT_EQ(OutputDeviceTypeOf(RecordingDc(Technology::RasterPrinter)), qs::OutputDeviceType::Printer);
    EXPECT_EQ(OutputDeviceTypeOf(RecordingDc(Technology::Metafile)), qs::OutputDeviceType::Metafile);
    EXPECT_FALSE(RecordingDc(Technology::RasterPrinter).GetPixels(R(0, 0, 4, 4)));
}

} // namespace
} // namespace platform
