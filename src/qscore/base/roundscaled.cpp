/*
 * Scales tick counts in floating point and leaves the rounding to RoundHalfAwayFromZero.
 */
#include "qscore/base/roundscaled.h"

#include "common/rounding.h"

namespace qs {

Tick RoundScaled(Tick ticks, double factor) { return RoundHalfAwayFromZero(static_cast<double>(ticks) * factor); }

} // namespace qs
