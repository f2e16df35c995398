#pragma once

#include <cstdint>
#include <vector>

namespace qs::test {

// A MIDI message as a fake device saw it: when, and its bytes.
struct TimedMidiMessage {
    std::int64_t timeMs{};
    std::vector<std::uint8_t> bytes;

    friend bool operator==(const TimedMidiMessage&, const TimedMidiMessage&) = default;
};

} // namespace qs::test
