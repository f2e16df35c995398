#pragma once

namespace qs {

// Keys of the plain signals. 0 redraws the page (rebuilding it when the display list is marked); 1 announces a changed set of tracks or a new song.
// Further keys are added here by the code that publishes them.
enum class SignalType : int {
    Repaint = 0,
    TracksChanged = 1,
    // Just before and just after the page window paints.
    BeforePaint = 2,
    AfterPaint = 3,
    // Something the page's layout depends on changed (a signature, a clef,
    // the selection's notes): the display list lays the whole page out again
    // at the next paint, and the page window asks for that paint.
    RebuildPage = 4,
    // A new song replaces the shown one: the display list lets go of every
    // part of the old song's page.
    FlushDisplayList = 5,
};

} // namespace qs
