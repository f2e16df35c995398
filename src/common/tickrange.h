#pragma once

#include "common/musictypes.h"

namespace qs {

// The ticks from first to last, both included.
struct TickRange {
    Tick first{0};
    Tick last{0};

    friend bool operator==(const TickRange&, const TickRange&) = default;
};

} // namespace qs
