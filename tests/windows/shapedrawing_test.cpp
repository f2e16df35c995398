/*
 * Checks the geometry of curves, brackets, beams and stems, mostly as exact points that reach a
 * recording device. Curves are tested both as bare outlines and as filled polygons, with the
 * number of steps held within limits at both ends. Several tests also feed in shapes with nothing
 * to draw and expect no polygon, or no device call at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "qswindows/shapedrawing.h"
#include "testsupport/recordingdc.h"

namespace qs::win {
namespace {

using P = geom::Point<int>;
using qs::test::RecordingDc;

constexpr qs::Colour kBlue{0xFF0000};

// One polygon of 2 * (steps + 1) points: the outer edge left to right, the
// inner edge back. With two steps the middle points lie over the chord's
// middle at the two offsets, whatever the spread.
TEST(DrawCurve, IsOnePolygonOfTheStepsWhoseEdgesMeetOverTheChordsMiddleAtTheOffsets)
{
    // In the first case the chord's middle is (200, 220), and half of thickness 20 either way
    // gives 210 and 230. In the second it is (50, 0), and height 50 with half of thickness 10
    // gives 55 and 45.
    struct Case {
        Chord chord;
        int height;
        int thickness;
        P outerMiddle;
        P innerMiddle;
    };
    // Height 0 bends the outer edge up by half the thickness and the inner
    // edge down; a positive height bends both down.
    const std::vector<Case> cases = {{{100, 200, 300, 240}, 0, 20, {200, 210}, {200, 230}},
                                     {{0, 0, 100, 0}, 50, 10, {50, 55}, {50, 45}}};
    for (const double spread : {1.8, 1.98}) {
        for (const Case& c : cases) {
            RecordingDc dc;
            DrawCurve(dc, kBlue, c.chord, c.height, c.thickness, 2, spread);
            const auto shapes = dc.CallsNamed("Polygon");
            ASSERT_EQ(shapes.size(), 1u);
            const auto& points = shapes[0].points;
            // Two steps give 2 * 3 = 6 points. Both chord ends appear twice, because the outer and
            // the inner edge meet there.
            EXPECT_EQ(points, (std::vector<P>{c.chord.Start(), c.outerMiddle, c.chord.End(), c.chord.End(),
                                              c.innerMiddle, c.chord.Start()}))
                << spread;
            EXPECT_EQ(shapes[0].state.brush, platform::Brush::Solid(kBlue));
            EXPECT_EQ(shapes[0].state.pen, (platform::Pen{platform::PenStyle::Solid, 0, kBlue}));
            EXPECT_EQ(dc.GetPen(), platform::Pen::Black());
            EXPECT_EQ(dc.GetBrush(), platform::Brush::White());
        }
    }
    // The steps, kept at 1 or more, set how many corners the curve has.
    for (const int steps : {0, 1, 8, 64}) {
        RecordingDc dc;
        DrawCurve(dc, kBlue, {0, 0, 400, 0}, 60, 10, steps, 1.8);
        ASSERT_EQ(dc.CallsNamed("Polygon").size(), 1u);
        // Steps of 0 count as 1 and give 4 points, the same as 1 does; 8 steps give 18.
        EXPECT_EQ(dc.CallsNamed("Polygon")[0].points.size(), static_cast<std::size_t>(2 * (std::max(steps, 1) + 1)));
    }
}

TEST(CurveOutline, NoStepsStillGivesAShape)
{
    // An accuracy setting of 0 once divided by zero.
    EXPECT_EQ(CurveOutline({0, 0, 100, 0}, 50, 10, 0, 1.8).size(), 4u);
}

TEST(CurveOutline, AHugeAccuracyIsHeldAtTheMostSteps)
{
    const Chord chord{0, 0, 100, 0};
    const auto most = static_cast<std::size_t>(2 * (kMaxCurveSteps + 1));
    ASSERT_EQ(CurveOutline(chord, 50, 10, 1 << 20, 1.8).size(), most);
    // Adding 1 to the largest int would overflow, so the limit has to be applied before the number
    // of points is worked out.
    const auto outline = CurveOutline(chord, 50, 10, std::numeric_limits<int>::max(), 1.8);
    ASSERT_EQ(outline.size(), most);
    // This index is the last point of the outer edge: a curve held at the limit must still reach
    // the end of its chord.
    EXPECT_EQ(outline[kMaxCurveSteps], P(100, 0));
}

TEST(DrawCurveWithGap, LeavesAnOpeningAndAClipHoldingNoPointDrawsNothing)
{
    RecordingDc dc;
    // The opening lies between x 150 and 250; the two loops below check that neither polygon
    // reaches into it.
    DrawCurveWithGap({0, 100, 400, 100}, 150, 250, -60, 10, 8, 100, 1.98, dc, kBlue);
    const auto polygons = dc.CallsNamed("Polygon");
    ASSERT_EQ(polygons.size(), 2u);
    for (const P& p : polygons[0].points) EXPECT_LE(p.x, 150);
    for (const P& p : polygons[1].points) EXPECT_GE(p.x, 250);

    // Forgets the two polygons above, so that the emptiness below speaks for the clipped curve
    // alone.
    dc.ClearCalls();
    // The clip begins at x 1000 while the chord ends at 400, so no point of the curve falls
    // inside.
    DrawCurveClipped({0, 100, 400, 100}, {1000, 0, 2000, 50}, -60, 10, 8, 1.98, dc, kBlue);
    EXPECT_TRUE(dc.CallsNamed("Polygon").empty());
}

TEST(DrawBracket, DrawsTwoHookedArmsOfEqualLength)
{
    RecordingDc dc;
    DrawBracket(dc, kBlue, {100, 200, 500, 240}, 250, -30, 2);
    std::vector<std::vector<P>> lines;
    for (const auto& call : dc.CallsNamed("LineTo")) lines.push_back(call.points);
    // The hooks rise 30 from the chord's ends. Each arm then runs 150 inwards, to x 250 and x 350,
    // along the chord's slope of 40 in 400, which changes y by 15: 170 to 185 and 210 to 195.
    EXPECT_EQ(
        lines,
        (std::vector<std::vector<P>>{
            {{100, 200}, {100, 170}}, {{100, 170}, {250, 185}}, {{500, 240}, {500, 210}}, {{500, 210}, {350, 195}}}));
    EXPECT_EQ(dc.CallsNamed("LineTo")[0].state.pen.width, 10);

    dc.ClearCalls();
    // Both ends share x 100, so the chord has no width and no slope; nothing is drawn or even
    // selected.
    DrawBracket(dc, kBlue, {100, 200, 100, 240}, 250, -30, 2);
    EXPECT_TRUE(dc.Calls().empty());
}

TEST(DrawBeamLines, StacksBarsAwayFromTheNotesOnEitherSide)
{
    RecordingDc dc;
    // Line gap 100: bars 50 thick, 75 apart; stem width 10 shifts x by 5.
    DrawBeamLines(dc, 2, {0, 0, 400, 100}, 100, 300, 1, kBlue, 100, 10);
    auto polygons = dc.CallsNamed("Polygon");
    ASSERT_EQ(polygons.size(), 2u);
    // The chord falls 100 in 400, so it stands at y 25 and 75 at the beam's ends. The second bar
    // lies 75 further down, at 100 and 150, and its lower edge another 50 down.
    EXPECT_EQ(polygons[1].points, (std::vector<P>{{105, 100}, {305, 150}, {305, 200}, {105, 150}}));

    dc.ClearCalls();
    DrawBeamLines(dc, 1, {0, 0, 400, 100}, 100, 300, 2, kBlue, 100, 10);
    polygons = dc.CallsNamed("Polygon");
    ASSERT_EQ(polygons.size(), 1u);
    // On the other side x shifts by 5 to the left, and the bar's thickness goes up from the chord:
    // 25 to -25 and 75 to 25.
    EXPECT_EQ(polygons[0].points, (std::vector<P>{{95, 25}, {295, 75}, {295, 25}, {95, -25}}));
    EXPECT_EQ(dc.GetBrush(), platform::Brush::White());

    dc.ClearCalls();
    // Three beams with nothing to draw: one that starts and ends at x 100, one on a chord of no
    // width, and one of no bars.
    DrawBeamLines(dc, 2, {0, 0, 400, 100}, 100, 100, 1, kBlue, 100, 10);
    DrawBeamLines(dc, 2, {50, 0, 50, 100}, 100, 300, 1, kBlue, 100, 10);
    DrawBeamLines(dc, 0, {0, 0, 400, 100}, 100, 300, 1, kBlue, 100, 10);
    EXPECT_TRUE(dc.Calls().empty());
}

TEST(DrawBeamStem, ReachesHalfItsWidthIntoTheBeam)
{
    RecordingDc dc;
    // Width 10, head 40: the stem moves 15 to the head's edge.
    DrawBeamStem(dc, 1, {0, 0, 400, 100}, 200, 500, kBlue, 100, 40, 2);
    const auto lines = dc.CallsNamed("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    // Half the head less half the stem, 20 - 5, gives the shift of 15. At x 215 the chord stands
    // at 53.75, and the stem's top is expected at 53.
    EXPECT_EQ(lines[0].points, (std::vector<P>{{215, 53}, {215, 490}}));
    EXPECT_EQ(lines[0].state.pen, (platform::Pen{platform::PenStyle::Solid, 10, kBlue}));
}

} // namespace
} // namespace qs::win
