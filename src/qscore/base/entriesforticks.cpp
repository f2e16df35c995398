/*
 * Turns ticks into list keys and finds the matching stretch by binary search in the sorted list.
 */
#include "qscore/base/entriesforticks.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qs {

namespace {

ObjectList::key_type KeyAt(Tick tick, std::int64_t pitchRoom)
{
    // Widened before multiplying, since a large tick times 200 overflows 32 bits.
    const std::int64_t key = static_cast<std::int64_t>(tick) * 200 + pitchRoom;
    return static_cast<ObjectList::key_type>(
        std::clamp<std::int64_t>(key, 0, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

std::pair<ObjectList::const_iterator, ObjectList::const_iterator> EntriesForTicks(const ObjectList& list, Tick from,
                                                                                  Tick to)
{
    if (to < from) return {list.end(), list.end()};
    // For ticks 96 to 96 the keys run from 19200 through 85035.
    return {FirstEntryFrom(list, from), list.upper_bound(KeyAt(to, 300 + 0xFFFF))};
}

ObjectList::const_iterator FirstEntryFrom(const ObjectList& list, Tick tick)
{
    return list.lower_bound(KeyAt(tick, 0));
}

} // namespace qs
