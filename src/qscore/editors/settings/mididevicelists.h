#pragma once

#include <vector>

#include "qscore/editors/settings/mididevicesargs.h"

namespace platform {
class IMidiDevices;
} // namespace platform

namespace qs::dlg {

// The outputs in device order, then the default output (-1), named "Default
// output" with the name of the device it opens after it in brackets; a device
// whose name cannot be read is listed with an empty name.
[[nodiscard]] std::vector<MidiDeviceEntry> ListMidiOutDevices(const platform::IMidiDevices& devices);
// The inputs in device order.
[[nodiscard]] std::vector<MidiDeviceEntry> ListMidiInDevices(const platform::IMidiDevices& devices);

// A combo box of the list's names with the entry of that device selected
// (none when the device is not listed).
[[nodiscard]] ComboBoxData DeviceChoice(const std::vector<MidiDeviceEntry>& list, int device);
// The device of the entry selected, by its place in the list; the old
// device when nothing is selected or the place is no longer listed.
[[nodiscard]] int ChosenDevice(const ComboBoxData& choice, const std::vector<MidiDeviceEntry>& list, int old);

} // namespace qs::dlg
