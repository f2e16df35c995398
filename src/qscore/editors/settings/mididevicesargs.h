#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kMidiDevicesDialogId = 4020;

// The bits of the metronome's mode that the MIDI Devices and Metronome
// dialogs switch: it clicks while recording, while playing.
inline constexpr int kMetronomeOnRecord = 1;
inline constexpr int kMetronomeOnPlay = 2;

// One device of a list: its number (-1 the default output) and its name.
struct MidiDeviceEntry {
    int deviceId{};
    std::string name;

    friend bool operator==(const MidiDeviceEntry&, const MidiDeviceEntry&) = default;
};

// The MIDI Devices dialog's record. Each list shows its devices in list
// order, so an entry's place in the combo box is its place in the list.
struct MidiDeviceArgs {
    bool sendAllToPlayer{};
    bool echoWhileRecording{};
    bool metronomeOnRecord{};
    bool metronomeOnPlay{};
    ComboBoxData playerDevice;
    ComboBoxData passThroughDevice;
    ComboBoxData metronomeDevice;
    ComboBoxData notePlayerDevice;
    ComboBoxData recordDevice;
    // Only shown: the lists the combo boxes were filled from, and the
    // devices the Default button chooses (none when the system has none).
    std::vector<MidiDeviceEntry> outputs;
    std::vector<MidiDeviceEntry> inputs;
    std::optional<int> defaultOutput;
    std::optional<int> defaultInput;
};

} // namespace qs::dlg
