#pragma once

#include "common/geom/point.h"
#include "qscore/base/scorecoord.h"

namespace qs {

// What a drag works with, in logical page units: where the button went down,
// the last raw mouse point, the point snapped to the line, and the score
// place of that snapped point. Test coord.isValid before using any of it.
struct CursorPos {
    geom::Point<int> mouseDownPt;
    geom::Point<int> dragPt;
    geom::Point<int> pt;
    ScoreCoord coord;
};

} // namespace qs
