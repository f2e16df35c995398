#pragma once

#include <memory>

#include "common/barbeattick.h"
#include "common/musictypes.h"
#include "qscore/base/objectlist.h"
#include "qscore/layout/timesigspace.h"

namespace qs {

class TimeSigSpacing;

// Ticks to bars and beats and back over the time signatures of a song's global
// list. Every caller passes the song's crotchet duration and the default time
// signature (the one before the first in the song), so that the status bar, the
// ruler, the dialogs, the file readers and the player all number bars alike.
//
// A numerator or denominator of 0 or less counts as 4, and bar and beat lengths
// never fall below one tick, so no stored signature can make a walk stall.

[[nodiscard]] Tick TicksPerBarAt(const ObjectList& globalList, Tick tick, Tick crotchet, int defNum, int defDen);
// The beat is the denominator's note value (a quaver in 6/8), not a dotted group.
[[nodiscard]] Tick TicksPerBeatAt(const ObjectList& globalList, Tick tick, Tick crotchet, int defDen);
// Counted from 0. A signature takes effect at the first bar line at or after its tick.
[[nodiscard]] Bar TickToBar(const ObjectList& globalList, Tick tick, Tick crotchet, int defNum, int defDen);
[[nodiscard]] Tick BarToTick(const ObjectList& globalList, Bar bar, Tick crotchet, int defNum, int defDen);
// Bar and beat counted from 0, shown from 1; the beat length is the one at the tick.
[[nodiscard]] BarBeatTick TickToBarBeatTick(const ObjectList& globalList, Tick tick, Tick crotchet, int defNum,
                                            int defDen);
// The beat length is the one at the start of the bar; the relative flag is not
// consulted: a caller holding an offset adds its own base.
[[nodiscard]] Tick BarBeatTickToTick(const ObjectList& globalList, const BarBeatTick& value, Tick crotchet, int defNum,
                                     int defDen);

// The time signature in force at the tick, or empty.
[[nodiscard]] std::shared_ptr<const TimeSigSpacing> TimeSigAt(const ObjectList& globalList, Tick tick);
// The first time signature strictly after the tick; unit is the staff space.
[[nodiscard]] TimeSigSpace NextTimeSigAfter(const ObjectList& globalList, Tick tick, int unit);

} // namespace qs
