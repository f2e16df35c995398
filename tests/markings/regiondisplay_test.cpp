/*
 * Checks how regions are split into parts on laid-out lines, how those parts answer drags and
 * drops, and what they draw. CreateDisplayObjects turns a region's ticks into parts: one body and
 * an end handle on a single line, or a start and an end part when a line break lies between.
 * Finish and Drag then use the part, or its type, to tell a change of the end from a move of the
 * whole region. The drawing tests skip the layout and hand Draw a part with a fixed rectangle, so
 * their coordinates depend on the line gap and that rectangle alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qscore/display/displayobjectfactory.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagesize.h"
#include "qscore/markings/crescendoregion.h"
#include "qscore/markings/decrescendoregion.h"
#include "qscore/markings/highoctaveregion.h"
#include "qscore/markings/lowoctaveregion.h"
#include "qscore/markings/multibarrestregion.h"
#include "qscore/markings/pedalregion.h"
#include "qscore/markings/pedalupregion.h"
#include "qscore/markings/repeatcontinue.h"
#include "qscore/markings/repeatregion.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

using Points = std::vector<geom::Point<int>>;

// The fixture's line (ticks 0 to 1920) and a second one below it (1920 to
// 3840) whose signs end at x 700 and whose middle bar stands at x 1500.
class RegionDisplay : public MarkingDisplayFixture {
public:
    // The paper width less the right margin set in the constructor; a part that goes on past its
    // line reaches to here.
    static constexpr int kPageRight = 10000 - 500;

    RegionDisplay()
    {
        // The line spans the staves from stave to lower, and places on it lie 2000 below the same
        // places on the fixture's line.
        next = std::make_shared<Ruler>(&context, &notifier, 3000, 4600, stave, lower);
        next->SetStartTick(1920);
        next->SetEndTick(3840);
        // The division at x 700 shares tick 1920 with the first bar: the signs stand between the
        // two, and music on this line starts after them.
        for (const RuleMark& mark :
             {RuleMark{RuleMarkType::Bar, 100, 1920}, RuleMark{RuleMarkType::Division, 700, 1920},
              RuleMark{RuleMarkType::Bar, 1500, 2880}, RuleMark{RuleMarkType::Bar, 2300, 3840}}) {
            next->AddRuleMark(mark);
        }
        context.GetLayout()->InsertRuler(next);
        // The page size is fixed here because parts that cross a line break take their right edge
        // from it; kPageRight holds only with this width and margin.
        context.GetPageSize()->SetPaperSize({10000, 14000});
        context.GetPageSize()->SetMargins(500, 500, 500, 500);
    }

    template <class Region, class... Number>
    std::shared_ptr<Region> AddRegion(Tick tick, Tick endTick, Number... number)
    {
        // The region has no track and stands on the first stave at pitch 30, so a later change of
        // stave or pitch can only come from a drop.
        return Add<Region>(std::weak_ptr<Track>{}, stave, tick, endTick, NotePitch{30}, number...);
    }

    // Makes the fixture's drop position available under a short name: the cursor for a tick on a
    // given stave.
    [[nodiscard]] static CursorPos At(Tick tick, const std::shared_ptr<Stave>& on) { return DropAt(tick, on); }

    std::shared_ptr<Ruler> next;
};

TEST_F(RegionDisplay, ARegionOnOneLineIsOnePartWithAnEndHandle)
{
    const auto region = AddRegion<PedalRegion>(960, 1440);
    // The height comes from the region itself, so the checks below test the box around it and not
    // the placing on the stave.
    const int y = *region->FindPos(OutputDeviceType::Screen);
    const auto parts = region->CreateDisplayObjects(OutputDeviceType::Screen);

    ASSERT_EQ(parts.size(), 2u);
    // The body is inset by a quarter gap at both ends. With a gap of 40 it runs from 1510 to 1890,
    // and its box adds a gap at each side and two gaps above and below.
    const int g = kLineGap;
    const int left = 1500 + g / 4;
    const int right = 1900 - g / 4; // 1440 lies half way between the bars at 1500 and 2300
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Region);
    EXPECT_EQ(parts[0]->GetPosition(), (geom::Point<int>{left, y}));
    EXPECT_EQ(parts[0]->GetRect(), (geom::Rect<int>{left - g, y - 2 * g, right + g, y + 2 * g}));
    EXPECT_EQ(parts[1]->GetType(), DisplayObjectType::RegionTo);
    // The handle is an empty rectangle at the body's right end; it marks the place to grab and
    // covers no area of its own.
    EXPECT_EQ(parts[1]->GetRect(), (geom::Rect<int>{right, y, right, y}));
}

TEST_F(RegionDisplay, ARegionOverALineBreakRunsToThePageEdgeAndStartsAgainOnTheNextLine)
{
    const auto region = AddRegion<CrescendoRegion>(960, 2880);
    const auto parts = region->CreateDisplayObjects(OutputDeviceType::Screen);

    ASSERT_EQ(parts.size(), 2u);
    const int g = kLineGap;
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::RegionStart);
    // The start part runs to the page's edge and not to the line's last bar at x 2300; its box
    // adds one gap, as a whole region's does.
    EXPECT_EQ(parts[0]->GetRect().right, kPageRight + g);
    EXPECT_EQ(parts[1]->GetType(), DisplayObjectType::RegionEnd);
    // Tick 2880 is the bar at x 1500, less the quarter gap.
    EXPECT_EQ(parts[1]->GetPosition().x, 1500 - g / 4);
    // The end part begins where the line's signs end, at x 700, and its box reaches one gap
    // further left.
    EXPECT_EQ(parts[1]->GetRect().left, 700 - g);
    EXPECT_EQ(parts[1]->GetPosition().y - parts[0]->GetPosition().y, 2000) << "the same place on the next line";
    EXPECT_EQ(parts[1]->GetRuler(), next);
}

TEST_F(RegionDisplay, AnEndOnALaterPageMakesNoEndPartAndAnEndOnALinesLastTickReachesThePageEdge)
{
    // No line holds tick 9000, so there is nowhere to put an end part and the start part stands
    // alone, without a handle.
    const auto later = AddRegion<PedalRegion>(960, 9000)->CreateDisplayObjects(OutputDeviceType::Screen);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]->GetType(), DisplayObjectType::RegionStart);

    // 1919 still belongs to the first line, so this is a single-line region with a handle; its end
    // goes to the page edge less a quarter gap.
    const auto lastTick = AddRegion<PedalRegion>(960, 1919)->CreateDisplayObjects(OutputDeviceType::Screen);
    ASSERT_EQ(lastTick.size(), 2u);
    EXPECT_EQ(lastTick[1]->GetPosition().x, kPageRight - kLineGap / 4);

    // With its start on no line either, the region has no part at all.
    EXPECT_TRUE(AddRegion<PedalRegion>(9000, 9600)->CreateDisplayObjects(OutputDeviceType::Screen).empty());
}

TEST_F(RegionDisplay, DroppingAnEndHandleMovesOnlyTheEndAndDroppingTheRegionMovesItAll)
{
    const auto region = AddRegion<PedalRegion>(960, 1440);
    const auto parts = region->CreateDisplayObjects(OutputDeviceType::Screen);
    region->Start({}, DisplayObjectType::RegionTo);

    // parts[1] is the end handle, so the cursor's tick is taken for the end alone. 980 is too
    // close to 960, and the end becomes 1056.
    region->Finish(OutputDeviceType::Screen, At(980, stave), 0, parts[1]);
    EXPECT_EQ(region->GetTick(), 960);
    EXPECT_EQ(region->GetRegionEndTick(), 960 + 96) << "never shorter than the minimum span";

    // parts[0] is the body, so the start, stave and pitch come from the drop. The end keeps the
    // length of 96 left by the drop before, not the 480 the region was made with.
    region->Finish(OutputDeviceType::Screen, At(480, middle), 33, parts[0]);
    EXPECT_EQ(region->GetTick(), 480);
    EXPECT_EQ(region->GetRegionEndTick(), 480 + 96);
    EXPECT_EQ(region->GetPitch(), 33);
    EXPECT_EQ(region->GetStave(), middle);

    // Three drops follow that must change nothing: one while the song plays, one on a stave that
    // no longer exists, and one at an invalid place. The checks after them still find the result
    // of the last good drop.
    SetPlaying(true);
    region->Finish(OutputDeviceType::Screen, At(0, stave), 30, parts[0]);
    SetPlaying(false);
    auto gone = MakeStave("Gone", 9);
    // The cursor is taken while the stave exists and the stave is released afterwards, so Finish
    // meets a cursor whose stave has gone.
    const auto vanished = At(0, gone);
    gone.reset();
    region->Finish(OutputDeviceType::Screen, vanished, 30, parts[0]);
    auto invalid = At(0, stave);
    invalid.coord.isValid = false;
    region->Finish(OutputDeviceType::Screen, invalid, 30, parts[1]);
    EXPECT_EQ(region->GetTick(), 480);
    EXPECT_EQ(region->GetRegionEndTick(), 480 + 96);
    EXPECT_EQ(region->GetStave(), middle);
}

TEST_F(RegionDisplay, DraggingTheEndStretchesTheImageFromTheStartToTheCursor)
{
    const auto region = AddRegion<PedalRegion>(960, 1440);
    // Tick 1440 lies at x 1900, half way between the bars at 1500 and 2300. Both drags use this
    // cursor and differ only in the part that is held.
    CursorPos cursor = At(1440, stave);
    region->Drag(dc, {}, cursor, DisplayObjectType::RegionTo);
    // Holding the body moves the start to the cursor and keeps the length of 480 ticks, so the end
    // falls on 1440 + 480 = 1920, where the line stops.
    region->Drag(dc, {}, cursor, DisplayObjectType::Region);
    const auto boxes = dc.CallsNamed("Rectangle");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].points.at(0).x, 1500);
    EXPECT_EQ(boxes[0].points.at(1).x, 1900);
    EXPECT_EQ(boxes[1].points.at(0).x, 1900) << "the whole region moved to the cursor";
    EXPECT_EQ(boxes[1].points.at(1).x, 2300) << "clipped to the end of the line";
}

// One drawing case: which region is made, as which part it is drawn, and the strokes, text places
// and pen width expected.
struct DrawCase {
    const char* name;
    std::function<std::shared_ptr<RegionImpl>(RegionDisplay&)> make;
    DisplayObjectType part;
    Points lines; // each LineTo as its start and end
    Points signs; // where signs and numbers are written
    int penWidth;
};

// The line gap is 20; each part's rectangle runs from x 100 to 400, anchored at y 300.
class RegionDrawing : public RegionDisplay, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(RegionDrawing, DrawsItsSignAndLinesInsideThePart)
{
    // The gap is set before the region is made and drawn, as the expected coordinates are worked
    // out for 20.
    context.SetLineGap(20);
    const DrawCase& c = GetParam();
    const auto region = c.make(*this);
    // The part is built by hand with no ruler, so the drawing has to manage with the anchor and
    // the rectangle.
    const auto part = DisplayObjectFactory::Create({100, 300}, {100, 250, 400, 350}, region, c.part, nullptr, -1);
    region->Draw(dc, {100, 300}, part, -1);

    Points lines;
    for (const auto& call : dc.CallsNamed("LineTo")) {
        // Each stroke adds two points, so a corner shows up twice in the expected list, and the
        // order of the strokes counts.
        lines.insert(lines.end(), call.points.begin(), call.points.end());
        EXPECT_EQ(call.state.pen.width, c.penWidth);
    }
    EXPECT_EQ(lines, c.lines);
    Points signs;
    for (const auto& call : Texts()) signs.push_back(call.points.at(0));
    // Only the places of the texts are compared; which sign or number is written there is not
    // checked.
    EXPECT_EQ(signs, c.signs);
}

// Builds the table for the parameterized test. The regions are given as functions because no
// fixture exists yet when the table is made.
std::vector<DrawCase> DrawCases()
{
    const auto pedal = [](RegionDisplay& t) { return t.AddRegion<PedalRegion>(0, 960); };
    const auto low = [](RegionDisplay& t) { return t.AddRegion<LowOctaveRegion>(0, 960); };
    const auto repeat = [](RegionDisplay& t) { return t.AddRegion<RepeatRegion>(0, 960, 2); };
    const auto open = [](RegionDisplay& t) { return t.AddRegion<RepeatContinue>(0, 960, 2); };
    Points dashes;
    // Five dashes of 26 with gaps of 14 start every 40 from x 180. The last ends at 366, as a
    // further one from 380 would begin at the line's end.
    for (const int x : {180, 220, 260, 300, 340}) {
        dashes.insert(dashes.end(), {{x, 320}, {x + 26, 320}});
    }
    Points lowOctave = dashes;
    // The octave line closes with a hook at x 380 that rises from 320 to 290, one and a half gaps.
    lowOctave.insert(lowOctave.end(), {{380, 320}, {380, 290}});
    // Lines keep one gap inside the part, so they run from 120 to 380. Where a sign is written at
    // 120 the pedal line starts at 180; an end part after a line break writes no sign and starts
    // at 120. Hairpins open to the rectangle's top and bottom, 250 and 350, and meet at the
    // anchor's 300. A closing hook is left out where the part goes on to the next line or the
    // ending is open.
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

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Regions, RegionDrawing, ::testing::ValuesIn(DrawCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegionDisplay, TheEndHandleDrawsNothingAndAMultiBarRestIsPrintedOnlyWithItsStaveAlone)
{
    context.SetLineGap(20);
    const auto rest = AddRegion<MultiBarRestRegion>(0, 960, 4);
    // The handle is handed to Draw directly, and not one call may reach the device, not even a
    // font or pen selection.
    rest->Draw(
        dc, {100, 300},
        DisplayObjectFactory::Create({100, 300}, {100, 300, 100, 300}, rest, DisplayObjectType::RegionTo, nullptr, -1),
        -1);
    EXPECT_TRUE(dc.Calls().empty());

    const auto part =
        DisplayObjectFactory::Create({100, 300}, {100, 250, 400, 350}, rest, DisplayObjectType::Region, nullptr, -1);
    // A device with printer technology makes Draw follow the printing rule, which depends on how
    // many staves are printable.
    RecordingDc printer(platform::Technology::RasterPrinter);
    rest->Draw(printer, {100, 300}, part, -1);
    EXPECT_TRUE(printer.Calls().empty()) << "three staves are printed";
    // With the other two staves switched off the rest's stave is the only one printed, and the
    // same call now draws.
    middle->SetPrintable(false);
    lower->SetPrintable(false);
    rest->Draw(printer, {100, 300}, part, -1);
    EXPECT_EQ(printer.CallsNamed("Rectangle").size(), 2u);
}

} // namespace
} // namespace qs::test
