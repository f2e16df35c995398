#pragma once

#include "common/geom/point.h"

namespace qs {

// The three points that define the curve of a tie, slur or tuplet: its two
// ends and the point it bows towards.
struct CurveShape {
    geom::Point<int> start;
    geom::Point<int> control;
    geom::Point<int> end;
};

} // namespace qs
