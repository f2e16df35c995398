#pragma once

#include "common/musictypes.h"

namespace qs {

// Where a key signature or clef stands and how many sign positions it takes;
// the layout multiplies the space by its own width unit.
struct TickAndSpace {
    Tick tick{0};
    int space{1};

    friend bool operator==(const TickAndSpace&, const TickAndSpace&) = default;
};

} // namespace qs
