#pragma once

#include <climits>
#include <cmath>

namespace qs {

// The nearest int, halves away from zero (2.5 -> 3, -2.5 -> -3); values beyond
// the int range give the nearest end of it, and NaN gives 0.
inline int RoundHalfAwayFromZero(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::lround(value));
}

} // namespace qs

namespace qs {

// The int part, towards zero; values beyond the int range give the nearest
// end of it, and NaN gives 0.
inline int TruncateToInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace qs
