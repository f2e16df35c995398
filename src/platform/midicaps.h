#pragma once

#include <string>

namespace platform {

// What a MIDI output is. The numbers are those the device choice ranks by.
enum class MidiTechnology : int {
    Port = 1,
    Synth = 2,
    SquareWaveSynth = 3,
    FmSynth = 4,
    Mapper = 5,
    Wavetable = 6,
    SoftwareSynth = 7,
};

// The name and kind of a MIDI device, as shown in the device lists.
struct MidiCaps {
    std::string name;
    MidiTechnology technology{MidiTechnology::Port};

    friend bool operator==(const MidiCaps&, const MidiCaps&) = default;
};

} // namespace platform
