#pragma once

#include <expected>

#include "common/error.h"
#include "common/geom/point.h"
#include "common/musictypes.h"
#include "qscore/base/scorecoord.h"

namespace qs {

// What a click of a placing tool means on the page, read in one question to
// the layout: the point snapped to the score, the score position there (its
// pitch a staff position, 35 on the middle line), whether a line of the page
// holds the tick, and the pitch that the staff position stands for in the
// clef in force (an error when the stave has no clef there).
struct ClickPlacement {
    geom::Point<int> snapped;
    ScoreCoord coord;
    bool tickOnPage{false};
    std::expected<NotePitch, Error> pitch{0};
};

} // namespace qs
