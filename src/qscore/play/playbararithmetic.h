#pragma once

#include <optional>

#include "common/musictypes.h"

namespace qs {

// The numbers of the player bar: the scroll bar over the song's length and
// the record strip whose two markers the user drags. Every function takes
// any input without overflow or a division by zero.
namespace playbar {

// A scroll bar has at most this many units; a longer song counts several
// ticks to a unit.
inline constexpr int kMaxUnits = 32000;

struct Range {
    int scale{1};
    int maximum{0};
    int lineStep{1};
    int pageStep{10};

    friend bool operator==(const Range&, const Range&) = default;
};

// The scroll range for a song of this many ticks (a negative length counts as 0).
[[nodiscard]] Range RangeFor(Tick length);
// The tick of a scroll position, never past the song's end.
[[nodiscard]] Tick TickAt(const Range& range, int position, Tick length);
// The scroll position of a tick, within the range.
[[nodiscard]] int PositionOf(const Range& range, Tick tick);

// The record strip: a marker's x for its tick over a strip of this width
// with this margin at each end; an absent marker (nullopt) stands at the left end.
[[nodiscard]] int MarkerX(std::optional<Tick> tick, Tick length, int width, int margin);
// The tick under x, halves away from zero, within 0 .. length.
[[nodiscard]] Tick MarkerTick(int x, Tick length, int width, int margin);

} // namespace playbar
} // namespace qs
