#pragma once

#include <memory>

#include "qscore/editors/settings/mididevicesargs.h"

namespace platform {
class IMidiDevices;
class IUserInteraction;
} // namespace platform

namespace qs {
class ControlFlags;
class IProgramServices;
} // namespace qs

namespace qs::dlg {

// The record from the control flags over the system's device lists.
[[nodiscard]] MidiDeviceArgs FillMidiDeviceArgs(const ControlFlags& flags, const platform::IMidiDevices& devices);
// A confirmed record into the flags: each device by the place chosen in its
// list (the old device where nothing is chosen), the two switches, and the
// metronome's two bits with its other bits kept.
void ApplyMidiDeviceArgs(const MidiDeviceArgs& args, ControlFlags& flags);

// The outputs in use mix the default output with other devices chosen
// directly (the device the default opens is no other): the player's always,
// the pass-through's while it echoes, the metronome's while it clicks; never
// when everything goes to the player's device.
[[nodiscard]] bool MixesDefaultAndDirectOutputs(const MidiDeviceArgs& args);
// What the Default button says before it chooses, empty when it finds both kinds.
[[nodiscard]] std::string DefaultDevicesMessage(const MidiDeviceArgs& args);
// The Default button: the default output in the four output lists and the
// default input in the recorder's, each only when the system has one.
void ChooseDefaultDevices(MidiDeviceArgs& args);

// Runs MIDI Devices; on OK the context's control flags are replaced by the
// chosen ones. True on OK.
bool RunMidiDevices(IProgramServices& context, const platform::IMidiDevices& devices, platform::IUserInteraction& ui);

} // namespace qs::dlg
