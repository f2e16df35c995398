#pragma once

namespace qs {

// Keys of the point and cursor-location signals; members are added by the code that publishes them.
enum class MessageType : int {
    // The score position under the mouse, for the status and ruler panes.
    CursorLocation = 0,
    // Where the insertion marker was placed, for the current tool.
    MarkerPoint = 1,
    // An undo step ended; the range holds the ticks of what it changed.
    UndoStepEnded = 2,
};

} // namespace qs
