#pragma once

#include "common/geom/point.h"
#include "qscore/tools/scorecoord.h"

namespace qs {

// The cursor as the pointer tool hands it to a score object's Drag and Finish:
// where the button went down, the point the drag has reached, the point the
// tool computed for the cursor, and the score position under it.
struct CursorPos {
    geom::Point<int> mouseDownPt;
    geom::Point<int> dragPt;
    geom::Point<int> pt;
    ScoreCoord coord;
};

} // namespace qs
