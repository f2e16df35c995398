#pragma once

#include "common/musictypes.h"

namespace qs {

// Custom space as the ruler constructor reserves it, in x units.
struct PadSpace {
    bool found{false};
    int space{1};
    Tick tick{0};

    friend bool operator==(const PadSpace&, const PadSpace&) = default;
};

} // namespace qs
