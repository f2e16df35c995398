#pragma once

#include <cstdint>
#include <span>

namespace platform {

// An open MIDI output. Sends may come from the play timer's thread; one
// output is used by one thread at a time.
class IMidiOutput {
public:
    virtual ~IMidiOutput() = default;

    // A channel or system message packed as status | data1 << 8 | data2 << 16;
    // only the bytes the status needs are sent. False when the device refused.
    virtual bool SendShort(std::uint32_t packed) = 0;
    // A whole system-exclusive message, F0 ... F7.
    virtual bool SendLong(std::span<const std::uint8_t> bytes) = 0;
    // Silences every note on every channel.
    virtual void Reset() = 0;
};

// Packs a channel message the way SendShort takes it.
constexpr std::uint32_t PackShortMessage(std::uint8_t status, std::uint8_t data1 = 0, std::uint8_t data2 = 0)
{
    return static_cast<std::uint32_t>(status) | (static_cast<std::uint32_t>(data1) << 8) |
           (static_cast<std::uint32_t>(data2) << 16);
}

} // namespace platform
