/*
 * Turns a chain of cubic curves into polygon points by evaluating each curve at equal steps of t.
 * Neighbouring curves share a point: the end of one is the start of the next.
 */
#include "platform/beziershape.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int Round(double value) { return static_cast<int>(std::lround(value)); }

// The point at t along the curve from p0 through the controls p1, p2 to p3.
geom::Point<int> PointOnCurve(geom::Point<int> p0, geom::Point<int> p1, geom::Point<int> p2, geom::Point<int> p3,
                              double t)
{
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const double s = 1 - t;
    const double a = s * s * s;
    const double b = 3 * s * s * t;
    const double c = 3 * s * t * t;
    const double d = t * t * t;
    return {Round(a * p0.x + b * p1.x + c * p2.x + d * p3.x), Round(a * p0.y + b * p1.y + c * p2.y + d * p3.y)};
}

} // namespace

std::vector<geom::Point<int>> FlattenBezierShape(std::span<const geom::Point<int>> points, int stepsPerCurve)
{
    std::vector<geom::Point<int>> polygon;
    // Tested first, as size() - 1 below would wrap round for no points.
    if (points.empty()) return polygon;
    stepsPerCurve = std::max(1, stepsPerCurve);
    // Eight points give (8 - 1) / 3 = 2 curves, which use points 0 to 6.
    const std::size_t curves = (points.size() - 1) / 3;
    polygon.reserve(1 + curves * static_cast<std::size_t>(stepsPerCurve));
    polygon.push_back(points[0]);
    for (std::size_t i = 0; i < curves; ++i) {
        const auto p0 = points[3 * i];
        const auto p1 = points[3 * i + 1];
        const auto p2 = points[3 * i + 2];
        const auto p3 = points[3 * i + 3];
        for (int step = 1; step < stepsPerCurve; ++step)
            polygon.push_back(PointOnCurve(p0, p1, p2, p3, static_cast<double>(step) / stepsPerCurve));
        // The end is copied, not computed, so the curves join exactly.
        polygon.push_back(p3);
    }
    return polygon;
}

} // namespace platform
