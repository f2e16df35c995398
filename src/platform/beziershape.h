#pragma once

#include <span>
#include <vector>

#include "common/geom/point.h"

namespace platform {

// The polygon through a closed shape of cubic Bézier curves, for devices
// that draw no curves: the first point, then each curve's end reached in
// `stepsPerCurve` straight steps. The shape is given as PolyBezierShape takes
// it: the first point, then three for each curve (two controls and its end).
// Points past the last whole curve are left out.
std::vector<geom::Point<int>> FlattenBezierShape(std::span<const geom::Point<int>> points, int stepsPerCurve);

} // namespace platform
