#pragma once

namespace qs {

// What quantising does to a note's length, in the order of the Quantise
// dialog's "Note Lengths" buttons.
enum class NoteLengthMode : int {
    LeaveAlone = 0,
    RoundToNearestNote = 1,
    UseQuantiseValue = 2,
};

} // namespace qs
