#pragma once

namespace qs {

// The rules tying, slurring and tuplet making pass to their callback, first
// being the earlier object and second the later. Slurs and tuplets raise
// only the first four and SameNote.
enum class TieWarning : int {
    LeftNoteAlreadyTied = 0,
    RightNoteAlreadyTied = 1,
    DifferentTracks = 2,
    DifferentStaves = 3,
    DifferentPitches = 4,
    DifferentAccidentals = 5,
    NotConsecutive = 6,
    SameNote = 7,
};

} // namespace qs
