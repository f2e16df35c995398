#pragma once

#include <cmath>
#include <cstdint>

#include "common/musictypes.h"
#include "qscore/base/listkey.h"

namespace qs {

// A MIDI file's time (in its own division) against the song's ticks, with
// `scale` song ticks to one file tick. The reader and the look ahead at the
// chunks' signs must agree on it to the tick, or a sign would fall a tick
// away from the notes it spells.

// The file time at which a load's start tick lies, cut toward zero.
[[nodiscard]] inline std::int64_t FileTimeAt(Tick tick, double scale)
{
    return static_cast<std::int64_t>(static_cast<double>(tick) / scale);
}

[[nodiscard]] inline Tick SongTickAt(std::int64_t time, double scale)
{
    return static_cast<Tick>(std::round(static_cast<double>(time) * scale));
}

// Past the last tick a list key holds, objects would be filed before the
// song's start.
[[nodiscard]] inline bool IsPastLastKeyedTick(std::int64_t time, double scale)
{
    return static_cast<double>(time) * scale > static_cast<double>(kLastKeyedTick);
}

} // namespace qs
