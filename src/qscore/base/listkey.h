#pragma once

#include <cstdint>
#include <limits>

#include "common/musictypes.h"

namespace qs {

// A score object's list key is its tick times 200 plus its pitch plus 300, in
// 32 bits. Past this tick the keys of pitches up to 16 bits would wrap round
// and file the object before the start of the song, out of order with
// everything that looks a tick up by its key; a reader keeps its objects
// at or before it.
inline constexpr Tick kLastKeyedTick =
    static_cast<Tick>((static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max()) - 300 - 0x7FFF) / 200);

} // namespace qs
