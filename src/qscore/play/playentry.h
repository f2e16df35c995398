#pragma once

#include <cstdint>
#include <memory>

#include "qscore/play/midisysextype.h"

namespace platform {
class IMidiOutput;
}

namespace qs {

// One message of a play block, addressed to its output and due at its time.
struct PlayEntry {
    // status | data1 << 8 | data2 << 16; 0 for a system-exclusive entry.
    std::uint32_t message{0};
    // The system-exclusive bytes; empty for a short message.
    std::shared_ptr<const MidiSysExType> buffer;
    // Milliseconds from the start of the run.
    int time{0};
    platform::IMidiOutput* device{nullptr};

    [[nodiscard]] bool IsNoteOff() const { return !buffer && (message & 0xF0U) == 0x80U; }
};

} // namespace qs
