#pragma once

#include "common/musictypes.h"

namespace qs {

// Where the visual quantise writes a note and for how long in all, before
// the length is cut into values at bar lines.
struct QuantiseReading {
    Tick start{0};
    Tick length{0};
    // The grid the start and length were rounded to; 0 when read otherwise.
    Tick step{0};

    bool operator==(const QuantiseReading&) const = default;
};

} // namespace qs
