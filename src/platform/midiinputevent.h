#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// One message from a MIDI input: milliseconds since the input was started
// and the message's bytes.
struct MidiInputEvent {
    std::uint32_t timeMs{};
    std::vector<std::uint8_t> bytes;

    friend bool operator==(const MidiInputEvent&, const MidiInputEvent&) = default;
};

} // namespace platform
