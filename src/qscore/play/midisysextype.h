#pragma once

#include <cstdint>
#include <vector>

namespace qs {

// A system-exclusive message of a play block: its own copy of the bytes, F0
// first, ready for the output device.
struct MidiSysExType {
    std::vector<std::uint8_t> bytes;
};

} // namespace qs
