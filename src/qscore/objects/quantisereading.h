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

// The finest step the visual quantise writes to: a demisemiquaver, or where
// that is no whole tick (120 to the crotchet) the finest shorter value that
// is, so that every grid step is a value and every piece written on it fits
// one. A grid of 7 ticks at 120 left pieces no value fits, written as runs
// of ties that a second run wrote again otherwise.
[[nodiscard]] constexpr Tick FinestWrittenStep(Tick crotchet)
{
    Tick step = crotchet;
    for (int halvings = 0; halvings < 4 && step > 0 && step % 2 == 0; ++halvings) step /= 2;
    return step;
}

// What the visual quantise adds to a played length before it rounds it, by
// the staccato compensation's index.
[[nodiscard]] constexpr Tick VisualStaccato(int index, Tick crotchet)
{
    return index == 0 ? crotchet / 16 : index == 1 ? crotchet / 8 : 0;
}

} // namespace qs
