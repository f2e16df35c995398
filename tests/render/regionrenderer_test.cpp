/*
 * Checks how regions such as pedals, hairpins, octave lines and repeat endings are cut into
 * display parts and what each part paints. One group of tests files a region in the song and asks
 * for its parts, comparing types, positions and rectangles with the bars the fixture has laid out.
 * The other group skips the layout: it makes a part with a chosen rectangle and type, draws it
 * through the region's renderer and compares the recorded lines and signs. The expected numbers
 * scale with the line gap, which the drawing tests set to 20 before making their parts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/display/idisplayable.h"
#include "qscore/markings/crescendoregion.h"
#include "qscore/markings/decrescendoregion.h"
#include "qscore/markings/highoctaveregion.h"
#include "qscore/markings/lowoctaveregion.h"
#include "qscore/markings/multibarrestregion.h"
#include "qscore/markings/pedalregion.h"
#include "qscore/markings/pedalupregion.h"
#include "qscore/markings/repeatcontinue.h"
#include "qscore/markings/repeatregion.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/rendertable.h"
#include "testsupport/kindcalls.h"
#include "testsupport/regiondisplayfixture.h"

namespace qs::test {
namespace {

using Points = std::vector<geom::Point<int>>;

using RegionDisplay = RegionDisplayFixture;

// Paints the part as the page does, through the region's kind's renderer.
void Draw(platform::Dc& dc, RegionImpl& region, const std::shared_ptr<IDisplayable>& part)
{
    // The point is the same 100, 300 for every part, so differences in what is drawn come from the
    // part's type and rectangle and from the region.
    RenderTable::Get().Find(region)->Draw(region, test::InputOf(region), dc, {100, 300}, part, -1);
}

TEST_F(RegionDisplay, ARegionOnOneLineIsOnePartWithAnEndHandle)
{
    const auto region = AddRegion<PedalRegion>(960, 1440);
    const int y = *test::PosOf(*region, OutputDeviceType::Screen);
    const auto parts = test::PartsOf(region, OutputDeviceType::Screen);

    ASSERT_EQ(parts.size(), 2u);
    const int g = kLineGap;
    // Both ends are drawn in by a quarter of a gap from their ticks' places; the rectangle then
    // reaches a whole gap further out on each side.
    const int left = 1500 + g / 4;
    const int right = 1900 - g / 4; // 1440 lies half way between the bars at 1500 and 2300
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Region);
    EXPECT_EQ(parts[0]->GetPosition(), (geom::Point<int>{left, y}));
    EXPECT_EQ(parts[0]->GetRect(), (geom::Rect<int>{left - g, y - 2 * g, right + g, y + 2 * g}));
    EXPECT_EQ(parts[1]->GetType(), DisplayObjectType::RegionTo);
    // The handle's rectangle is empty: it marks the region's right end at the region's own height.
    EXPECT_EQ(parts[1]->GetRect(), (geom::Rect<int>{right, y, right, y}));
}

TEST_F(RegionDisplay, ARegionOverALineBreakRunsToThePageEdgeAndStartsAgainOnTheNextLine)
{
    const auto region = AddRegion<CrescendoRegion>(960, 2880);
    const auto parts = test::PartsOf(region, OutputDeviceType::Screen);

    ASSERT_EQ(parts.size(), 2u);
    const int g = kLineGap;
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::RegionStart);
    // The first line's piece has no end of its own, so it runs to the page edge, plus the usual
    // gap of the rectangle.
    EXPECT_EQ(parts[0]->GetRect().right, kPageRight + g);
    EXPECT_EQ(parts[1]->GetType(), DisplayObjectType::RegionEnd);
    // The closing part is anchored at its right end, a quarter gap before the bar at 1500, while
    // its rectangle starts from the line's first place at 700.
    EXPECT_EQ(parts[1]->GetPosition().x, 1500 - g / 4);
    EXPECT_EQ(parts[1]->GetRect().left, 700 - g);
    EXPECT_EQ(parts[1]->GetPosition().y - parts[0]->GetPosition().y, 2000) << "the same place on the next line";
    EXPECT_EQ(parts[1]->GetRuler(), next);
}

TEST_F(RegionDisplay, AnEndOnALaterPageMakesNoEndPartAndAnEndOnALinesLastTickReachesThePageEdge)
{
    // Tick 9000 lies beyond the lines laid out, so only the opening piece exists and no closing
    // part is made for it.
    const auto later = test::PartsOf(AddRegion<PedalRegion>(960, 9000), OutputDeviceType::Screen);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]->GetType(), DisplayObjectType::RegionStart);

    // The next line starts at 1920, so 1919 is the last tick of this one; the end goes to the page
    // edge, less a quarter gap.
    const auto lastTick = test::PartsOf(AddRegion<PedalRegion>(960, 1919), OutputDeviceType::Screen);
    ASSERT_EQ(lastTick.size(), 2u);
    EXPECT_EQ(lastTick[1]->GetPosition().x, kPageRight - kLineGap / 4);

    // A region whose start is also beyond the lines has no parts at all.
    EXPECT_TRUE(test::PartsOf(AddRegion<PedalRegion>(9000, 9600), OutputDeviceType::Screen).empty());
}

TEST_F(RegionDisplay, ARegionThatStartsALineStartsAtItsOpeningBarLine)
{
    const auto parts = test::PartsOf(AddRegion<PedalRegion>(1920, 2880), OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->GetPosition().x, 100 + kLineGap / 4) << "the bar line, not the place after the signs";
    EXPECT_EQ(parts[1]->GetPosition().x, 1500 - kLineGap / 4);
}

// A hairpin that stops at the bar line opening the next line shows on the
// first line only: the next line's part lies before the place after its
// signs and draws no hairpin, where a part narrower than two gaps still
// draws one reversed.
TEST_F(RegionDisplay, AHairpinEndingAtTheNextLinesBarLineDrawsNothingThere)
{
    context.PageGeometry().SetLineGap(20);
    // The casts give both hairpins one type, which the braced list needs to be looped over.
    for (const auto& region : {std::static_pointer_cast<RegionImpl>(AddRegion<DecrescendoRegion>(960, 1920)),
                               std::static_pointer_cast<RegionImpl>(AddRegion<CrescendoRegion>(960, 1920))}) {
        const auto parts = test::PartsOf(region, OutputDeviceType::Screen);
        ASSERT_EQ(parts.size(), 2u);
        ASSERT_EQ(parts[1]->GetType(), DisplayObjectType::RegionEnd);
        RecordingDc first;
        Draw(first, *region, parts[0]);
        EXPECT_EQ(first.CallsNamed("LineTo").size(), 2u);
        RecordingDc next;
        Draw(next, *region, parts[1]);
        EXPECT_TRUE(next.CallsNamed("LineTo").empty()) << region->GetTypeName();

        // This part is 30 wide and the lines are set in by 20 on each side, so they run between
        // 120 and 110, right end before left, and both are still drawn.
        RecordingDc narrow;
        Draw(narrow, *region,
             DisplayObjectFactory::Create({100, 300}, {100, 250, 130, 350}, region, DisplayObjectType::RegionEnd,
                                          nullptr, -1));
        EXPECT_EQ(narrow.CallsNamed("LineTo").size(), 2u) << region->GetTypeName();
    }
}

// One row of the drawing test: which region to make, which kind of part to draw it as, and the
// exact calls expected.
struct DrawCase {
    const char* name;
    // A function and not a region, because the rows are built before a fixture exists whose song
    // could hold one.
    std::function<std::shared_ptr<RegionImpl>(RegionDisplay&)> make;
    DisplayObjectType part;
    Points lines; // each LineTo as its start and end
    Points signs; // where signs and numbers are written
    // Checked on every line the case draws.
    int penWidth;
};

// The line gap is 20; each part's rectangle runs from x 100 to 400, anchored at y 300.
class RegionDrawing : public RegionDisplayFixture, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(RegionDrawing, DrawsItsSignAndLinesInsideThePart)
{
    context.PageGeometry().SetLineGap(20);
    const DrawCase& c = GetParam();
    const auto region = c.make(*this);
    // The rectangle is given by hand, so the result does not hang on where the region's ticks fall
    // in the layout.
    const auto part = DisplayObjectFactory::Create({100, 300}, {100, 250, 400, 350}, region, c.part, nullptr, -1);
    Draw(dc, *region, part);

    Points lines;
    for (const auto& call : dc.CallsNamed("LineTo")) {
        // Each call adds two points, its start and its end, so a line that joins the one before
        // repeats the shared corner.
        lines.insert(lines.end(), call.points.begin(), call.points.end());
        EXPECT_EQ(call.state.pen.width, c.penWidth);
    }
    EXPECT_EQ(lines, c.lines);
    Points signs;
    for (const auto& call : Texts()) signs.push_back(call.points.at(0));
    EXPECT_EQ(signs, c.signs);
}

// With a gap of 20, lines are set in from the rectangle's 100 and 400 to 120 and 380, and many lie
// one gap above or below the anchor, at 280 or 320.
std::vector<DrawCase> DrawCases()
{
    const auto pedal = [](RegionDisplay& t) { return t.AddRegion<PedalRegion>(0, 960); };
    const auto low = [](RegionDisplay& t) { return t.AddRegion<LowOctaveRegion>(0, 960); };
    const auto repeat = [](RegionDisplay& t) { return t.AddRegion<RepeatRegion>(0, 960, 2); };
    const auto open = [](RegionDisplay& t) { return t.AddRegion<RepeatContinue>(0, 960, 2); };
    Points dashes;
    // Dashes are 26 long and start every 40, which leaves spaces of 14; the last runs from 340 to
    // 366, short of the hook at 380.
    for (const int x : {180, 220, 260, 300, 340}) {
        dashes.insert(dashes.end(), {{x, 320}, {x + 26, 320}});
    }
    Points lowOctave = dashes;
    // The closing hook: from the dashes' height up 30 at the right end.
    lowOctave.insert(lowOctave.end(), {{380, 320}, {380, 290}});
    // Line breaks change the shape. A pedal's closing part has no sign, so its line starts at 120
    // instead of 180, and a repeat ending's opening part has no hook at the right, as it goes on
    // in the next line. The open repeat ending has its hook at the left instead. The rest's number
    // stands at 250, half way between 100 and 400.
    return {
        {"Pedal", pedal, DisplayObjectType::Region, {{180, 320}, {380, 320}, {380, 320}, {380, 290}}, {{120, 320}}, 10},
        {"PedalUp",
         [](RegionDisplay& t) { return t.AddRegion<PedalUpRegion>(0, 960); },
         DisplayObjectType::Region,
         {{180, 280}, {380, 280}, {380, 280}, {380, 310}},
         {{120, 310}},
         10},
        {"PedalEndOfALineBreak",
         pedal,
         DisplayObjectType::RegionEnd,
         {{120, 320}, {380, 320}, {380, 320}, {380, 290}},
         {},
         10},
        {"Crescendo",
         [](RegionDisplay& t) { return t.AddRegion<CrescendoRegion>(0, 960); },
         DisplayObjectType::Region,
         {{380, 250}, {120, 300}, {120, 300}, {380, 350}},
         {},
         10},
        {"Decrescendo",
         [](RegionDisplay& t) { return t.AddRegion<DecrescendoRegion>(0, 960); },
         DisplayObjectType::RegionEnd,
         {{120, 250}, {380, 300}, {380, 300}, {120, 350}},
         {},
         10},
        {"LowOctave", low, DisplayObjectType::Region, lowOctave, {{120, 320}}, 10},
        {"RepeatEnding",
         repeat,
         DisplayObjectType::Region,
         {{120, 280}, {380, 280}, {380, 280}, {380, 320}},
         {{130, 320}},
         10},
        {"RepeatEndingStartOfALineBreak",
         repeat,
         DisplayObjectType::RegionStart,
         {{120, 280}, {380, 280}},
         {{130, 320}},
         10},
        {"OpenRepeatEnding",
         open,
         DisplayObjectType::Region,
         {{120, 320}, {120, 280}, {120, 280}, {380, 280}},
         {{130, 320}},
         10},
        {"MultiBarRest",
         [](RegionDisplay& t) { return t.AddRegion<MultiBarRestRegion>(0, 960, 12); },
         DisplayObjectType::Region,
         {{120, 300}, {380, 300}},
         {{250, 294}},
         20},
    };
}

// The names become part of the test names, so each must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Regions, RegionDrawing, ::testing::ValuesIn(DrawCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegionDisplay, TheEndHandleDrawsNothingAndAMultiBarRestIsPrintedOnlyWithItsStaveAlone)
{
    context.PageGeometry().SetLineGap(20);
    const auto rest = AddRegion<MultiBarRestRegion>(0, 960, 4);
    // The part has the handle's type and an empty rectangle, as the layout makes it.
    Draw(
        dc, *rest,
        DisplayObjectFactory::Create({100, 300}, {100, 300, 100, 300}, rest, DisplayObjectType::RegionTo, nullptr, -1));
    EXPECT_TRUE(dc.Calls().empty());

    const auto part =
        DisplayObjectFactory::Create({100, 300}, {100, 250, 400, 350}, rest, DisplayObjectType::Region, nullptr, -1);
    RecordingDc printer(platform::Technology::RasterPrinter);
    Draw(printer, *rest, part);
    EXPECT_TRUE(printer.Calls().empty()) << "three staves are printed";
    // Hiding two of the three staves leaves one to print. The part is not made again, so the
    // staves are looked at when drawing, not when the part is made.
    EditStave(*middle, {.printable = false});
    EditStave(*lower, {.printable = false});
    Draw(printer, *rest, part);
    // The earlier drawing left nothing on this device, so both rectangles come from the second
    // one.
    EXPECT_EQ(printer.CallsNamed("Rectangle").size(), 2u);
}

} // namespace
} // namespace qs::test
