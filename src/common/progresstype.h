#pragma once

namespace qs {

// Key of the progress signal; members are added by the code that publishes them.
enum class ProgressType : int {
    // One object of a long edit over the selection is done.
    Step = 1,
    // A trim of the undo list that the user asked to see starts, takes one
    // more record, and ends (also when it is cut short by an exception).
    UndoTrimStarted = 2,
    UndoTrimStep = 3,
    UndoTrimEnded = 4,
};

} // namespace qs
