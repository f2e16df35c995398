/*
 * Works out the shape a curve takes when one of its parts is dragged to a page point, and the
 * values to store for it. Of takes the present points from CurvePlacement, converts the pointer's
 * distance into tenths of a line gap, limits it, and converts it back into page units for the
 * shape. The part decides the path: a handle moves its own end and carries the control point
 * along, while any other part changes only the height. A curve split over two lines is shaped as
 * the single piece on the dragged line.
 */
#include "qscore/render/curvetweak.h"

#include "common/rounding.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/layout/layout.h"
#include "qscore/markings/itieview.h"
#include "qscore/objects/itieable.h"
#include "qscore/render/curveplacement.h"
#include "qscore/render/renderinput.h"

namespace qs {

namespace {

// Above the upper limit gives the upper limit, else below the lower gives the
// lower; a misconfigured pair (lower above upper) still gives one of them.
double Limited(double value, double low, double high)
{
    // The upper test comes first, so limits of 50 and 20 turn 30 into 20 and 10 into 50.
    // std::clamp has undefined behaviour for such a pair.
    if (value > high) return high;
    if (value < low) return low;
    return value;
}

// The same limits the connector's setters keep its values within.
struct Limits {
    // All four are in tenths of a line gap. Extension runs outwards from 0, while the offset limit
    // holds in both directions.
    double minCurvature;
    double maxCurvature;
    double maxExtension;
    double maxOffset;
};

Limits ReadLimits(const RenderInput& input)
{
    const auto config = input.Services().GetConfig();
    const auto read = [&config](const char* key, int fallback) {
        return static_cast<double>(config ? config->GetInt(key, fallback) : fallback);
    };
    // The order must match the fields of Limits; they are all double, so a mix-up would compile.
    // Without a config each value takes its fallback.
    return {read("Display.minCurvature", 5), read("Display.maxCurvature", 100), read("Display.maxCurveExtension", 50),
            read("Display.maxCurveOffset", 200)};
}

} // namespace

std::optional<CurveTweak> CurveTweak::Of(const ITieView& connector, const RenderInput& input, OutputDeviceType device,
                                         geom::Point<int> point, DisplayObjectType part)
{
    const auto from = connector.GetTieFrom();
    const auto to = connector.GetTieTo();
    if (!from || !to) return std::nullopt;
    const CurvePlacement placement(input, device);
    // Page units per tenth: a gap of 8 gives 0.8.
    const double unit = placement.LineGap() / 10.0;
    const Limits limits = ReadLimits(input);
    const Layout* layout = input.GetLayout();
    // Without a layout this is false, so the code under split may use layout without testing it
    // again.
    const bool split =
        layout && layout->GetRulerTopForTick(from->GetTick()) != layout->GetRulerTopForTick(to->GetTick());

    const auto baseStart = placement.BaseStart(connector);
    const auto baseEnd = placement.BaseEnd(connector);
    const auto start = placement.Start(connector);
    const auto end = placement.End(connector);
    const auto middle = placement.Middle(connector);
    const auto control = placement.Control(connector);
    if (!baseStart || !baseEnd || !start || !end || !middle || !control) return std::nullopt;
    CurveTweak tweak{{*start, *control, *end}};
    // The distances below are divided by unit, so a zero gap has to leave here, with measured
    // still false.
    if (unit <= 0) return tweak;
    tweak.measured = true;
    CurveShape& shape = tweak.shape;
    geom::Point<int> mid = *middle;

    const bool above = connector.GetOrientation() == 1;
    // Positive away from the notes, on the curve's own side.
    const auto awayFrom = [&](int y) { return above ? y - point.y : point.y - y; };
    // Reverses awayFrom, taking tenths and rounding to whole page units.
    const auto movedAway = [&](int y, double amount) {
        const int step = RoundHalfAwayFromZero(amount * unit);
        return above ? y - step : y + step;
    };
    const auto centreControlX = [&] { shape.control.x = shape.start.x + (shape.end.x - shape.start.x) / 2; };
    // Reapplies the connector's stored height, so dragging an end keeps the curve's bow. It reads
    // both ends' y and must run after they are set.
    const auto controlOverMiddle = [&] {
        mid.y = shape.start.y + (shape.end.y - shape.start.y) / 2;
        shape.control.y = movedAway(mid.y, connector.GetMidOffset());
    };
    const int pageRight = PageRightEdge(input.Geometry().GetPageSize());

    // A handle moves its end sideways and away from the notes, each within its limit.
    const auto moveEnd = [&](geom::Point<int> base, geom::Point<int>& end) {
        // Measured from the base point, not from the end as now drawn, so the result replaces the
        // stored offset instead of adding to it. With a unit of 0.8, base x 100 and pointer x 120,
        // h is 25.
        const double h = Limited((point.x - base.x) / unit, -limits.maxOffset, limits.maxOffset);
        end.x = base.x + RoundHalfAwayFromZero(h * unit);
        centreControlX();
        const double v = Limited(awayFrom(base.y) / unit, 0, limits.maxExtension);
        // Only the values to store are rounded to whole tenths; the shape uses h and v as they
        // are.
        tweak.horizOffset = RoundHalfAwayFromZero(h);
        tweak.extent = RoundHalfAwayFromZero(v);
        end.y = movedAway(base.y, v);
    };

    if (ITieView::IsStartHandle(part)) {
        moveEnd(*baseStart, shape.start);
        // The piece on this line is level, so the far end takes the dragged end's y before the
        // middle is computed.
        if (split) shape.end.y = shape.start.y;
        controlOverMiddle();
        if (split) {
            shape.end.x = pageRight;
            // Centred again because moveEnd did so with the far end's old x.
            centreControlX();
        }
    } else if (ITieView::IsEndHandle(part)) {
        moveEnd(*baseEnd, shape.end);
        if (split) shape.start.y = shape.end.y;
        controlOverMiddle();
        if (split) {
            if (const auto lineStart = placement.SecondLineStartX(to->GetTick())) {
                // If the later tick has a line but its start is unknown, the tweak fails; if no
                // line holds the tick, start.x stays as it was.
                shape.start.x = *lineStart;
            } else if (layout->GetRulerForTick(to->GetTick())) {
                return std::nullopt;
            }
            centreControlX();
        }
    } else {
        if (split) {
            mid.y = shape.start.y;
            shape.end = {pageRight, shape.start.y};
            centreControlX();
        }
        // A pointer on the notes' side of the middle gives a negative distance and is raised to
        // the minimum. With a unit of 0.8, a pointer 2 units out is 2.5 tenths, which the fallback
        // limit lifts to 5, or 4 units.
        const double v = Limited(awayFrom(mid.y) / unit, limits.minCurvature, limits.maxCurvature);
        tweak.extent = RoundHalfAwayFromZero(v);
        shape.control.y = movedAway(mid.y, v);
    }
    return tweak;
}

} // namespace qs
