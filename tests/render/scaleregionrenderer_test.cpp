/*
 * Checks marks that exist for the screen only. A custom space mark is followed from its display
 * part through a drag to the page rebuild that its new tick calls for. A play marker and a space
 * mark are then drawn on a recorded printer and a recorded screen, to show that the device decides
 * whether text appears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/context/displayini.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/markings/playmarker.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/rendertable.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

using ScaleRegionRendererTest = MarkingDisplayFixture;

TEST_F(ScaleRegionRendererTest, ACustomSpaceMarkShowsOnTheScreenOnlyAndItsMoveLaysThePageOut)
{
    // The empty pointer means that the mark belongs to no single stave, which is why the guide
    // below spans them all.
    const auto region = Add<ScaleRegion>(std::weak_ptr<Stave>{}, Tick{960}, 120, false, ScaleRegionAppliesTo::EndOfBar);
    const auto parts = test::PartsOf(region, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Space);
    EXPECT_EQ(parts[0]->GetPosition(), (geom::Point<int>{1500, kTop + kLineGap}));
    EXPECT_TRUE(test::PartsOf(region, OutputDeviceType::Printer).empty());

    const KindGestures& gestures = GestureTable::Get().For(*region);
    gestures.Drag(context, *region, dc, {}, Over(480, 900), DisplayObjectType::Space);
    const auto guide = dc.CallsNamed("LineTo");
    ASSERT_EQ(guide.size(), 1u);
    // The guide stands at the pointer's x, 900, and runs from the upper stave's top line to the
    // lower stave's bottom line.
    EXPECT_EQ(guide[0].points, (std::vector<geom::Point<int>>{{900, TopLineOf(*stave)}, {900, BottomLineOf(*lower)}}));

    // Cleared first, so that a rebuild asked for afterwards must come from Finish and not from
    // adding the mark.
    DisplayListOf(context)->SetRebuild(false);
    gestures.Finish(context, *region, OutputDeviceType::Screen, Over(480, 900), 0, nullptr);
    EXPECT_EQ(region->GetTick(), 480);
    EXPECT_TRUE(PageRebuildAsked());

    // The view setting hides the mark on the screen as well.
    context.ViewSettings().GetDisplayIni()->layoutMarks = 0;
    EXPECT_TRUE(test::PartsOf(region, OutputDeviceType::Screen).empty());
}

TEST_F(ScaleRegionRendererTest, ScreenOnlyMarksDrawNothingOnPaper)
{
    RecordingDc printer(platform::Technology::RasterPrinter);
    const auto marker = MakePlayMarker(ScoreServices{song, &notifier, &undoManager}, 480, PlayMarkerKind::PlayTo);
    const auto region = Add<ScaleRegion>(std::weak_ptr<Stave>{}, Tick{960}, 120, false, ScaleRegionAppliesTo::EndOfBar);
    // Draw is called directly, without a part, so the renderer itself has to hold back on a
    // printer.
    RenderTable::Get().Find(*marker)->Draw(*marker, test::InputOf(*marker), printer, {1000, 1000}, nullptr, -1);
    RenderTable::Get().Find(*region)->Draw(*region, test::InputOf(*region), printer, {1000, 1000}, nullptr, -1);
    EXPECT_TRUE(printer.CallsNamed("TextOut").empty());
    // The same calls on the screen device prove that the marks do draw text, one each; otherwise
    // the empty printout would show nothing.
    RenderTable::Get().Find(*marker)->Draw(*marker, test::InputOf(*marker), dc, {1000, 1000}, nullptr, -1);
    RenderTable::Get().Find(*region)->Draw(*region, test::InputOf(*region), dc, {1000, 1000}, nullptr, -1);
    EXPECT_EQ(Texts().size(), 2u);
}

} // namespace
} // namespace qs::test
