#pragma once

#include <functional>
#include <string>

namespace platform {
class IMidiDevices;
}

namespace qs {
class IConfig;
class IProgramServices;
class IUserInteraction;

// The device a default search chose: found is false when there is no
// device of that direction at all (device 0 and no name then).
struct DefaultMidiDevice {
    int device{0};
    std::string name;
    bool found{false};
};

// The output to play on: the first FM synthesizer, else the first other
// synthesizer, square-wave synthesizer or port, in that order, else device 0.
[[nodiscard]] DefaultMidiDevice FindDefaultMidiOutDevice(const platform::IMidiDevices& devices);
// Input 0, when there is one.
[[nodiscard]] DefaultMidiDevice FindDefaultMidiInDevice(const platform::IMidiDevices& devices);

// Chooses the default output again as the play, metronome, pass-through and
// note-player device, in the settings and in the running program, and tells
// the user which it chose (or that there is none).
void ResetMidiOutDeviceToDefault(IProgramServices& services, const platform::IMidiDevices& devices,
                                 const std::function<void(const std::string&)>& tell);
// The same for the record device.
void ResetMidiInDeviceToDefault(IProgramServices& services, const platform::IMidiDevices& devices,
                                const std::function<void(const std::string&)>& tell);

} // namespace qs

namespace qs::play {

// Stores the best MIDI output (by its kind) as the play, metronome, pass-through
// and note-player device; says so when there is none.
void SetDefaultMidiOutDevice(IConfig& config, const platform::IMidiDevices& devices, IUserInteraction& user);
// Stores input 0 as the record device and says which it is; says so when there is none.
void SetDefaultMidiInDevice(IConfig& config, const platform::IMidiDevices& devices, IUserInteraction& user);

} // namespace qs::play
