/*
 * Drives the zoom tool with simulated mouse input and checks the zoom scale kept in the view
 * settings. The fixture chooses the tool before each test body runs, and the band test goes
 * through one helper that resets the scale, drags and reads the result. Clicks, a double click and
 * a right press that abandons a band are sent straight to the drawing surface.
 */
#include <gtest/gtest.h>

#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "ui/toolfixture.h"

namespace qs {
namespace {

constexpr int kZoomTool = 12;

class ZoomInToolTest : public test::ToolFixture {
protected:
    ZoomInToolTest() { tool = ChooseTool(kZoomTool); }

    // Zooms back to the start and drags the band.
    double ZoomAfterBand(QPoint from, QPoint to)
    {
        // Starting from 1.0 every time makes the results independent of earlier bands, so two
        // calls can be compared directly.
        context.ViewSettings().SetZoomScale(1.0, 1);
        Settle();
        Drag(from, to);
        Settle();
        return context.ViewSettings().GetZoomScale();
    }

    std::shared_ptr<IMusicTool> tool;
};

TEST_F(ZoomInToolTest, ABandFillsTheWindowWhicheverWayItWasDragged)
{
    ASSERT_EQ(tool->GetToolType(), kZoomTool);
    const QPoint a(100, 100);
    const QPoint b(300, 250);
    const double forwards = ZoomAfterBand(a, b);
    EXPECT_GT(forwards, 2.0);
    EXPECT_DOUBLE_EQ(ZoomAfterBand(b, a), forwards);
    EXPECT_FALSE(tool->IsDragging());
    SaveShown("zoomintool_band");

    // A band of no height or no width zooms nothing.
    EXPECT_DOUBLE_EQ(ZoomAfterBand(a, {300, 100}), 1.0);
    EXPECT_DOUBLE_EQ(ZoomAfterBand(a, {100, 250}), 1.0);
}

// The release that ends a double click is a click of its own: two steps in.
TEST_F(ZoomInToolTest, ADoubleClickZoomsTwoSteps)
{
    const QPoint at(200, 200);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    // Two separate clicks give the yardstick, so the test needs no knowledge of how large a step
    // is.
    const double twoClicks = context.ViewSettings().GetZoomScale();
    context.ViewSettings().SetZoomScale(1.0, 1);
    Settle();
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Surface(), Qt::LeftButton, {}, at);
    Release(at);
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), twoClicks);
    EXPECT_GT(twoClicks, 1.0);
}

TEST_F(ZoomInToolTest, AClickZoomsOneStepAndARightPressCancelsTheBand)
{
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, {200, 200});
    EXPECT_GT(context.ViewSettings().GetZoomScale(), 1.0);

    context.ViewSettings().SetZoomScale(1.0, 1);
    Settle();
    // QImage::copy makes a deep copy, so this picture stays as it was when the band is drawn into
    // the buffer.
    const QImage before = Page().BackBuffer().copy();
    Press({100, 100});
    Move({300, 300}, Qt::LeftButton);
    EXPECT_TRUE(tool->IsDragging());
    EXPECT_NE(Page().BackBuffer(), before);
    QTest::mousePress(Surface(), Qt::RightButton, {}, {300, 300});
    EXPECT_FALSE(tool->IsDragging());
    EXPECT_EQ(Page().BackBuffer(), before);
    // The left button is still down after the cancel; letting it go must not count as a click or
    // finish a band, so the scale stays 1.0.
    Release({300, 300});
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), 1.0);
    // The right press made the pointer current.
    EXPECT_EQ(context.Ports().GetCurrentTool()->GetToolType(), 1);
}

} // namespace
} // namespace qs
