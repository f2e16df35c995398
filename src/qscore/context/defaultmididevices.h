#pragma once

#include <optional>

namespace platform {
class IMidiDevices;
}

namespace qs {
class IConfig;
class IUserInteraction;
} // namespace qs

namespace qs::play {

// The best MIDI output by its kind (a synthesizer before a port); none when the system has no output.
std::optional<int> FindDefaultMidiOutDevice(const platform::IMidiDevices& devices);
// Stores the best MIDI output (by its kind) as the play, metronome, pass-through
// and note-player device; says so when there is none.
void SetDefaultMidiOutDevice(IConfig& config, const platform::IMidiDevices& devices, IUserInteraction& user);
// Stores input 0 as the record device and says which it is; says so when there is none.
void SetDefaultMidiInDevice(IConfig& config, const platform::IMidiDevices& devices, IUserInteraction& user);

} // namespace qs::play
