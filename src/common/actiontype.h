#pragma once

namespace qs {

// What happened to an object, as announced through the notifier.
enum class ActionType : int {
    Added = 0,
    Deleted = 1,
    Refresh = 2,
    Selected = 3,
    SelectionReplaced = 4,
    Deselected = 5,
    SelectionCleared = 6,
};

} // namespace qs
