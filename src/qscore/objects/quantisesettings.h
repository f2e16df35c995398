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
};

} // namespace qs
