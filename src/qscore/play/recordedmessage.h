#pragma once

#include <cstdint>

#include "common/musictypes.h"
#include "common/sharporflat.h"

namespace qs {

// One input message of a recording, as it is kept until the recording lands
// in the song.
struct RecordedMessage {
    // The MIDI status byte: kind and channel.
    std::uint8_t status{0};
    // Velocity of a note, pressure of a key or channel pressure, a
    // controller's value, the high part of a pitch-wheel move.
    std::uint8_t value{0};
    Tick tick{0};
    // Key of a note or key pressure, a controller's number, the low part of
    // a pitch-wheel move.
    int midiPitch{0};
    NotePitch pitch{0};
    // The recording's patch when the message came.
    std::uint16_t patch{0};
    SharpOrFlat accidental{SharpOrFlat::None};
    unsigned counter{0};
};

} // namespace qs
