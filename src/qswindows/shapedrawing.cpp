/*
 * Works out the points of curves, brackets, beams and stems in logical units and draws them with a
 * pen or brush that is put back afterwards. The curve routines take their points from
 * CurveOutline, may drop some, and end in FillPolygon, which fills and outlines in one colour. The
 * beam and bracket routines treat the chord as a sloping line and read y at a given x from it, so
 * they return early when its two x values are equal, which would divide by zero.
 */
#include "qswindows/shapedrawing.h"

#include <algorithm>
#include <cmath>

#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs::win {

namespace {

// A line width in tenths of a millimetre as logical units (fiftieths).
int WidthFromFactor(int factor) { return factor * 50 / 10; }

// The colour as brush and hairline pen for one filled shape, put back when the scope ends.
BaseDeviceContext FilledIn(platform::Dc& dc, qs::Colour colour)
{
    BaseDeviceContext scope(&dc);
    scope.SelectBrush(platform::Brush::Solid(colour));
    scope.SelectPen(SolidPen(0, colour));
    return scope;
}

void FillPolygon(platform::Dc& dc, qs::Colour colour, std::span<const geom::Point<int>> points)
{
    // The scope needs a name: as an unnamed temporary it would end with this statement and put the
    // old brush and pen back before the polygon is drawn.
    const BaseDeviceContext scope = FilledIn(dc, colour);
    dc.Polygon(points);
}

// y on the beam line at x; the caller has made sure the line is not vertical.
int BeamYAt(const Chord& beam, int x)
{
    if (x == beam.x1) return beam.y1;
    // Multiplying before dividing keeps the slope in whole numbers: on a beam from (0, 0) to (100,
    // 30), x = 50 gives 15, while 30 / 100 first would give 0.
    return beam.y1 + (x - beam.x1) * (beam.y2 - beam.y1) / (beam.x2 - beam.x1);
}

} // namespace

std::vector<geom::Point<int>> CurveOutline(const Chord& chord, int height, int thickness, int steps, double spread)
{
    // Too few steps would divide by zero; a setting of 0 gets the coarsest curve.
    // Too many would allocate without bound and overflow the step count.
    steps = std::clamp(steps, 1, kMaxCurveSteps);
    // The outer edge is always the one farther from the chord: height 20 and thickness 6 give 23
    // and 17, height -20 gives -23 and -17.
    const int t = thickness / 2;
    const int outer = height >= 1 ? height + t : height - t;
    const int inner = height >= 1 ? height - t : height + t;

    std::vector<double> bulge(static_cast<std::size_t>(steps) + 1, 0.0);
    double s0 = 0.0;
    for (int i = 0; i <= steps; ++i) {
        // u runs from spread / 2 down to -spread / 2, and s is the height of the unit circle
        // there. With spread 2 and 4 steps, u is 1, 0.5, 0, -0.5, -1 and the bulge 0, 0.87, 1,
        // 0.87, 0.
        const double u = spread / 2 - i * spread / steps;
        // Rounding can lift u * u just above 1 at the ends; the square root of a negative number
        // would spread as NaN into the points.
        const double s = std::sqrt(std::max(0.0, 1 - u * u));
        // The first height is subtracted and the rest stretched, so the ends lie on the chord and
        // the crown reaches 1. A spread of 0 makes s0 equal 1; the bulge then stays 0 instead of
        // dividing by zero.
        if (i == 0)
            s0 = s;
        else
            bulge[static_cast<std::size_t>(i)] = s0 < 1 ? (s - s0) / (1 - s0) : 0.0;
    }

    const double dx = chord.x2 - chord.x1;
    const double dy = chord.y2 - chord.y1;
    std::vector<geom::Point<int>> points;
    // Both edges include both ends of the chord, so 4 steps give 10 points.
    points.reserve(2 * bulge.size());
    for (int i = 0; i <= steps; ++i) {
        const double b = bulge[static_cast<std::size_t>(i)];
        points.push_back(
            {static_cast<int>(chord.x1 + dx * i / steps), static_cast<int>(chord.y1 + dy * i / steps + outer * b)});
    }
    for (int j = 0; j <= steps; ++j) {
        // The edge runs back, so bulge is read from the right end; it is symmetric.
        const double b = bulge[static_cast<std::size_t>(steps - j)];
        const int y = static_cast<int>(chord.y2 - dy * j / steps);
        points.push_back({static_cast<int>(chord.x2 - dx * j / steps), static_cast<int>(y + inner * b)});
    }
    return points;
}

void DrawCurve(platform::Dc& dc, qs::Colour colour, const Chord& chord, int height, int thickness, int steps,
               double spread)
{
    FillPolygon(dc, colour, CurveOutline(chord, height, thickness, steps, spread));
}

void DrawCurveClipped(const Chord& chord, const geom::Rect<int>& clip, int height, int thickness, int steps,
                      double spread, platform::Dc& dc, qs::Colour colour)
{
    std::vector<geom::Point<int>> kept;
    // Points are dropped, but edges are not cut at the border: the polygon closes straight between
    // the points kept, so the shape stops at the last step inside. More steps bring it closer to
    // the border.
    for (const auto& p : CurveOutline(chord, height, thickness, steps, spread)) {
        if (p.x >= clip.left && p.x <= clip.right && p.y >= clip.top && p.y <= clip.bottom) kept.push_back(p);
    }
    if (!kept.empty()) FillPolygon(dc, colour, kept);
}

void DrawCurveWithGap(const Chord& chord, int gapLeft, int gapRight, int height, int thickness, int steps, int margin,
                      double spread, platform::Dc& dc, qs::Colour colour)
{
    // The clip is there to cut in x. Its y range must hold the whole arc, as a curve reaching more
    // than ten margins past the chord loses the points of its crown.
    const int top = std::min(chord.y1, chord.y2) - 10 * margin;
    const int bottom = std::max(chord.y1, chord.y2) + 10 * margin;
    // The chord must run left to right, because its ends serve as the clips' outer sides; a clip
    // whose left exceeds its right keeps no point.
    DrawCurveClipped(chord, {chord.x1, top, gapLeft, bottom}, height, thickness, steps, spread, dc, colour);
    DrawCurveClipped(chord, {gapRight, top, chord.x2, bottom}, height, thickness, steps, spread, dc, colour);
}

void DrawBracket(platform::Dc& dc, qs::Colour colour, const Chord& line, int gapStartX, int hook, int widthFactor)
{
    if (line.x2 == line.x1) return;
    BaseDeviceContext scope(&dc);
    scope.SelectPen(SolidPen(WidthFromFactor(widthFactor), colour));
    // d is the length of each arm in x and e the line's rise over it. From (0, 0) to (100, 20)
    // with the gap starting at 40, e is 8: the left arm ends at (40, 8 + hook) and the right one
    // at (60, 12 + hook), which centres the gap.
    const int d = gapStartX - line.x1;
    const int e = static_cast<int>(static_cast<double>(d) / (line.x2 - line.x1) * (line.y2 - line.y1));
    dc.MoveTo(line.Start());
    dc.LineTo({line.x1, line.y1 + hook});
    dc.LineTo({line.x1 + d, line.y1 + hook + e});
    dc.MoveTo(line.End());
    dc.LineTo({line.x2, line.y2 + hook});
    dc.LineTo({line.x2 - d, line.y2 + hook - e});
}

void DrawBeamLines(platform::Dc& dc, int count, const Chord& beam, int fromX, int toX, int orientation,
                   qs::Colour colour, int lineGap, int stemWidth)
{
    if (toX == fromX || beam.x2 == beam.x1 || count <= 0) return;
    const bool above = orientation == 1;
    const int sign = above ? 1 : -1;
    // For a line gap of 40 a bar is 20 thick and the next starts 30 further on, leaving 10 between
    // them. The sign makes the bars stack from the beam line towards the notes.
    const int thickness = sign * (lineGap / 2);
    const int pitch = sign * (3 * lineGap / 4);
    const int s = sign * (stemWidth / 2);
    // The line and both bar ends shift by the same half stem width, so the bars move in x while
    // their y values stay the same.
    const Chord moved{beam.x1 + s, beam.y1, beam.x2 + s, beam.y2};
    fromX += s;
    toX += s;
    const int ya = BeamYAt(moved, fromX);
    const int yb = BeamYAt(moved, toX);

    BaseDeviceContext scope(&dc);
    scope.SelectBrush(platform::Brush::Solid(colour));
    scope.SelectPen(SolidPen(0, colour));
    for (int k = 0; k < count; ++k) {
        const int offset = k * pitch;
        const geom::Point<int> bar[] = {
            {fromX, ya + offset}, {toX, yb + offset}, {toX, yb + offset + thickness}, {fromX, ya + offset + thickness}};
        dc.Polygon(bar);
    }
}

void DrawBeamStem(platform::Dc& dc, int orientation, const Chord& beam, int stemX, int noteEndY, qs::Colour colour,
                  int lineGap, int headWidth, int widthFactor)
{
    if (beam.x2 == beam.x1) return;
    const int w = WidthFromFactor(widthFactor);
    // A head 50 wide and a stem 10 wide give d = 20 and h = 5: from the middle of the head, the
    // stem's outer edge lies at 25, the edge of the head.
    const int d = (headWidth - w) / 2;
    const int h = w / 2;
    const int sign = orientation == 1 ? 1 : -1;
    stemX += sign * d;
    const Chord moved{beam.x1 + sign * (d + h), beam.y1, beam.x2 + sign * (d + h), beam.y2};
    // The stem stops a tenth of a line gap short of the note on the beam's side, 4 units for a gap
    // of 40.
    noteEndY -= sign * (lineGap / 10);
    // Adding h pulls the end in from the beam line towards the note, since a thick round-ended
    // line reaches half its width past its end point.
    const int beamEnd = static_cast<int>(moved.y1 + static_cast<double>(stemX - moved.x1) / (moved.x2 - moved.x1) *
                                                        (moved.y2 - moved.y1)) +
                        sign * h;
    BaseDeviceContext scope(&dc);
    scope.SelectPen(SolidPen(w, colour));
    dc.MoveTo({stemX, beamEnd});
    dc.LineTo({stemX, noteEndY});
}

} // namespace qs::win
