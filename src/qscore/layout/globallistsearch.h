#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "common/musictypes.h"
#include "qscore/base/objectlist.h"

namespace qs {

// Where searches of the song-level list start, so that a lookup jumps to its
// tick instead of walking the list from an end. Song-level marks carry pitch
// -1, which puts them first among their tick's keys.

// The list key of a song-level mark at the tick, when that tick has a key at
// all: keys are 32 bits, so negative and very late ticks wrap around.
[[nodiscard]] inline std::optional<ObjectList::key_type> SongLevelKey(std::int64_t tick)
{
    constexpr std::int64_t kKeyTicks = 200;
    constexpr std::int64_t kSongLevelPitch = -1;
    constexpr std::int64_t kKeyOffset = 300;
    const std::int64_t key = tick * kKeyTicks + kSongLevelPitch + kKeyOffset;
    if (tick < 0 || key > std::numeric_limits<ObjectList::key_type>::max()) {
        return std::nullopt;
    }
    return static_cast<ObjectList::key_type>(key);
}

// Where a backwards search for the mark in force at the tick starts: just past
// the entries of that tick, or the list's end when the tick has no key.
[[nodiscard]] inline ObjectList::const_iterator EndOfTick(const ObjectList& list, Tick tick)
{
    const auto key = SongLevelKey(static_cast<std::int64_t>(tick) + 1);
    return key ? list.lower_bound(*key) : list.end();
}

// Where a forwards search for the first mark after the tick starts.
[[nodiscard]] inline ObjectList::const_iterator StartOfTick(const ObjectList& list, Tick tick)
{
    const auto key = SongLevelKey(tick);
    return key ? list.lower_bound(*key) : list.begin();
}

} // namespace qs
