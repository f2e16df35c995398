#pragma once

#include "qscore/base/scorecoord.h"

namespace qs {

// Where the user is in the score, shared by the page window, the editing
// tools and the commands. Replacing a position announces nothing: whoever
// changes one redraws what it needs.
struct PageViewState {
    PageViewState() { marker.tick = -1; }

    // The score position of the last click or keyboard move.
    ScoreCoord current;
    // The insertion marker; its tick is -1 while no marker is set.
    ScoreCoord marker;
};

} // namespace qs
