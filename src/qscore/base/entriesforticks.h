#pragma once

#include <utility>

#include "common/musictypes.h"
#include "qscore/base/objectlist.h"

namespace qs {

// The entries of a tick-keyed list that can hold an object whose tick lies in
// [from, to]. Keys grow with the tick and the pitch, so the range runs from the
// key of the first tick at the lowest pitch to that of the last tick at the
// highest a 16-bit pitch can have; objects of nearby ticks fall inside too,
// and the caller checks each tick. Empty when to < from.
[[nodiscard]] std::pair<ObjectList::const_iterator, ObjectList::const_iterator> EntriesForTicks(const ObjectList& list,
                                                                                                Tick from, Tick to);

// The first entry that can hold an object at or after the tick: keys grow
// with the tick, and a pitch never takes a key below its tick's first.
[[nodiscard]] ObjectList::const_iterator FirstEntryFrom(const ObjectList& list, Tick tick);

} // namespace qs
