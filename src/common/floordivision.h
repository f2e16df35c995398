#pragma once

namespace qs {

// Division that rounds toward minus infinity, and the remainder that goes
// with it (never negative for a positive divisor): steps and semitones below
// zero still fall in the right octave and letter.
inline int FloorDiv(int value, int divisor)
{
    const int quotient = value / divisor;
    return value % divisor != 0 && (value % divisor < 0) != (divisor < 0) ? quotient - 1 : quotient;
}

inline int FloorMod(int value, int divisor) { return value - FloorDiv(value, divisor) * divisor; }

} // namespace qs
