#pragma once

#include "common/musictypes.h"

namespace qs {

// A tick count scaled by a factor, to the nearest tick with halves away from
// zero (a division of 3 ticks at 1.5 is 5, not 4); results beyond the tick
// range give its nearest end, and a factor that is not a number gives 0.
[[nodiscard]] Tick RoundScaled(Tick ticks, double factor);

} // namespace qs
