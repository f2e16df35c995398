#pragma once

#include "common/musictypes.h"

namespace qs {

// Lays out the music of a page horizontally, one line (ruler) at a time.
class RulerConstructor {
public:
    // The ticks between ruler divisions in a bar of barLength: the requested
    // ticks per division when they divide the bar, else the plain note value
    // nearest to them.
    [[nodiscard]] static Tick DivisionLength(Tick barLength, Tick ticksPerDivision, Tick crotchet);
    // Always later than tick, whatever the bar, division length and factor.
    [[nodiscard]] static Tick NextDivisionTick(Tick tick, Tick barLength, Tick divisionLength, Tick crotchet,
                                               bool useTriplets, double divisionFactor);
};

} // namespace qs
