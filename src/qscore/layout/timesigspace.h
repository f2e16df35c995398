#pragma once

#include "common/musictypes.h"

namespace qs {

// The next time signature as the ruler constructor places it: where it is,
// how wide its sign is, and what it says. present is false (everything else
// 0) when there is none.
struct TimeSigSpace {
    Tick tick{0};
    int width{0};
    int numerator{0};
    int denominator{0};
    bool compound{false};
    bool present{false};

    friend bool operator==(const TimeSigSpace&, const TimeSigSpace&) = default;
};

} // namespace qs
