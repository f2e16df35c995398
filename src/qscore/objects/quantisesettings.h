#pragma once

#include "common/musictypes.h"
#include "qscore/objects/notelengthmode.h"

namespace qs {

// What the Quantise command asks of each selected note.
struct QuantiseSettings {
    // The grid in ticks; 0 or less means no grid.
    Tick resolution{0};
    // Move the start onto the grid ("Adjust note position").
    bool adjustPosition{false};
    NoteLengthMode lengthMode{NoteLengthMode::LeaveAlone};
    // The crotchet that rounding to the nearest note value measures with:
    // the one the note-value table was made with at start-up. 0 or less:
    // the song's.
    Tick crotchet{0};
};

} // namespace qs
