#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace qs {

// One event of a track chunk as the chunk layer reads it.
struct SmfEvent {
    // What the event is: a channel message, a system-exclusive event or a meta
    // event; None when the track had ended or was damaged.
    enum Kind : int { None = 0, Channel = 0x80, SysEx = 0xF0, Meta = 0xFF };

    // The track has ended (set together with the end-of-track meta event).
    bool end{false};
    Kind kind{None};
    std::uint32_t delta{0};
    // Channel message: the status; system exclusive: 0xF0 or 0xF7; meta: the type.
    std::uint8_t status{0};
    // Into the file image for system-exclusive and meta events, into the
    // track block for channel messages.
    std::span<const std::uint8_t> data;
    // Why the rest of the track cannot be read; empty for a sound track.
    std::string damage;
};

} // namespace qs
