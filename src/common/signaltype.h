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
};

} // namespace qs
