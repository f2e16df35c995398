#pragma once

#include <algorithm>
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

// A tick asked for by an edit or a file, worked out in 64 bits, kept where a
// list key still holds it: a move past the end stops at the last such tick.
[[nodiscard]] constexpr Tick KeyableTick(std::int64_t tick)
{
    return static_cast<Tick>(std::clamp<std::int64_t>(tick, std::numeric_limits<Tick>::min(), kLastKeyedTick));
}

} // namespace qs
