/*
 * Turns the system's MIDI devices into ordered lists of number and name, and carries a choice
 * between such a list and a combo box. The link between the two is position alone: one function
 * adds a string per entry in list order, the other uses the selected index to look up the same
 * list. The list that filled a box must therefore also be the one that reads it, in unchanged
 * order.
 */
#include "qscore/editors/settings/mididevicelists.h"

#include <fmt/format.h>

#include "platform/imididevices.h"

namespace qs::dlg {
namespace {

constexpr const char* kDefaultOutputName = "Default output";

// The default output under its own name, so that it is not taken for a second
// device of the name it opens: "Default output (Built-in synthesizer)".
std::string DefaultOutputName(const platform::IMidiDevices& devices)
{
    const auto caps = devices.GetOutputCaps(platform::IMidiDevices::kDefaultDevice);
    if (!caps || caps->name.empty()) return kDefaultOutputName;
    return fmt::format("{} ({})", kDefaultOutputName, caps->name);
}

} // namespace

std::vector<MidiDeviceEntry> ListMidiOutDevices(const platform::IMidiDevices& devices)
{
    std::vector<MidiDeviceEntry> list;
    for (int device = 0; device < devices.GetOutputCount(); ++device) {
        const auto caps = devices.GetOutputCaps(device);
        // Added even when the caps cannot be read, so that place and device number stay equal for
        // the numbered outputs.
        list.push_back({device, caps ? caps->name : std::string()});
    }
    list.push_back({platform::IMidiDevices::kDefaultDevice, DefaultOutputName(devices)});
    return list;
}

std::vector<MidiDeviceEntry> ListMidiInDevices(const platform::IMidiDevices& devices)
{
    std::vector<MidiDeviceEntry> list;
    for (int device = 0; device < devices.GetInputCount(); ++device) {
        const auto caps = devices.GetInputCaps(device);
        list.push_back({device, caps ? caps->name : std::string()});
    }
    return list;
}

ComboBoxData DeviceChoice(const std::vector<MidiDeviceEntry>& list, int device)
{
    ComboBoxData choice;
    bool selected = false;
    for (const MidiDeviceEntry& entry : list) {
        // A number listed twice selects its first entry only.
        const bool select = !selected && entry.deviceId == device;
        choice.AddString(entry.name, select);
        selected = selected || select;
    }
    return choice;
}

int ChosenDevice(const ComboBoxData& choice, const std::vector<MidiDeviceEntry>& list, int old)
{
    // With three entries, index 2 gives the third device, while -1 or 3 gives the old one.
    if (choice.selIndex < 0 || static_cast<std::size_t>(choice.selIndex) >= list.size()) return old;
    return list[static_cast<std::size_t>(choice.selIndex)].deviceId;
}

} // namespace qs::dlg
