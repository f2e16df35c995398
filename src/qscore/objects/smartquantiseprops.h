#pragma once

#include <cstdint>

#include "common/musictypes.h"

namespace qs {

// The automatic layout's quantise settings, filled from its dialog.
struct SmartQuantiseProps {
    // Choose the grid from each note's own length.
    bool autoResolution{true};
    // The grid in ticks when autoResolution is off.
    Tick resolution{0};
    // 0 prefer dotted notes, 1 prefer tied notes.
    std::int32_t dotsOrTiesIndex{0};
    // Staccato compensation: 0 none, 1 mild, 2 heavy.
    std::int32_t staccatoIndex{0};
};

} // namespace qs
