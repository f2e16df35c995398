/*
 * Handles the choice of MIDI devices for playing, echoing, the metronome, single notes and
 * recording. RunMidiDevices fills a record from the control flags, runs the dialog and writes a
 * confirmed record to a copy of the flags, which then replaces the present ones. The record
 * carries the device lists it was filled from, and the choices are turned back into device numbers
 * through those same lists. The remaining functions work on the record alone: one detects a mix of
 * outputs, one words a message about absent devices and one selects the defaults.
 */
#include "qscore/editors/settings/mididevicechoice.h"

#include <algorithm>
#include <array>

#include "platform/imididevices.h"
#include "platform/iuserinteraction.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/defaultmididevices.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/settings/mididevicelists.h"

namespace qs::dlg {
namespace {

void SelectDevice(ComboBoxData& choice, const std::vector<MidiDeviceEntry>& list, int device)
{
    const auto found = std::ranges::find(list, device, &MidiDeviceEntry::deviceId);
    // The box wants a position in the list, not the device number: a device found as the third
    // entry selects 2. One that is not listed selects -1.
    choice.SelectIndex(found == list.end() ? -1 : static_cast<int>(found - list.begin()));
}

} // namespace

MidiDeviceArgs FillMidiDeviceArgs(const ControlFlags& flags, const platform::IMidiDevices& devices)
{
    MidiDeviceArgs args;
    args.outputs = ListMidiOutDevices(devices);
    args.inputs = ListMidiInDevices(devices);
    args.sendAllToPlayer = flags.allMidiOutput;
    args.echoWhileRecording = flags.passThrough;
    args.metronomeOnRecord = (flags.metronomeMode & kMetronomeOnRecord) != 0;
    args.metronomeOnPlay = (flags.metronomeMode & kMetronomeOnPlay) != 0;
    // The lists have to be filled before this point, because each choice is looked up in one of
    // them.
    args.playerDevice = DeviceChoice(args.outputs, flags.playerDevice);
    args.passThroughDevice = DeviceChoice(args.outputs, flags.passThroughDevice);
    args.metronomeDevice = DeviceChoice(args.outputs, flags.metronomeDevice);
    args.notePlayerDevice = DeviceChoice(args.outputs, flags.notePlayerDevice);
    // Recording is the one choice made from the inputs; looked up among the outputs, its number
    // would name a different device.
    args.recordDevice = DeviceChoice(args.inputs, flags.recorderDevice);
    // Stays unset when no default is found, which DefaultDevicesMessage and ChooseDefaultDevices
    // rely on.
    if (const DefaultMidiDevice output = FindDefaultMidiOutDevice(devices); output.found)
        args.defaultOutput = output.device;
    if (const DefaultMidiDevice input = FindDefaultMidiInDevice(devices); input.found) args.defaultInput = input.device;
    return args;
}

void ApplyMidiDeviceArgs(const MidiDeviceArgs& args, ControlFlags& flags)
{
    // Each flag's present value goes in along with the choice and its list, so the flags must
    // still hold the old devices when this runs.
    flags.playerDevice = ChosenDevice(args.playerDevice, args.outputs, flags.playerDevice);
    flags.passThroughDevice = ChosenDevice(args.passThroughDevice, args.outputs, flags.passThroughDevice);
    flags.metronomeDevice = ChosenDevice(args.metronomeDevice, args.outputs, flags.metronomeDevice);
    flags.notePlayerDevice = ChosenDevice(args.notePlayerDevice, args.outputs, flags.notePlayerDevice);
    flags.recorderDevice = ChosenDevice(args.recordDevice, args.inputs, flags.recorderDevice);
    flags.allMidiOutput = args.sendAllToPlayer;
    flags.passThrough = args.echoWhileRecording;
    // Both bits are cleared first so that the additions cannot carry; other bits of the mode are
    // kept.
    flags.metronomeMode = (flags.metronomeMode & ~(kMetronomeOnRecord | kMetronomeOnPlay)) +
                          (args.metronomeOnRecord ? kMetronomeOnRecord : 0) +
                          (args.metronomeOnPlay ? kMetronomeOnPlay : 0);
}

bool MixesDefaultAndDirectOutputs(const MidiDeviceArgs& args)
{
    // With everything sent to the player's device only one output is in use, so there is nothing
    // to mix.
    if (args.sendAllToPlayer) return false;
    // Only devices that will sound count: pass-through while echo is on, the metronome when either
    // of its switches is on. The pointers refer into args and are used only during this call.
    std::vector<const ComboBoxData*> inUse{&args.playerDevice};
    if (args.echoWhileRecording) inUse.push_back(&args.passThroughDevice);
    if (args.metronomeOnRecord || args.metronomeOnPlay) inUse.push_back(&args.metronomeDevice);
    using platform::IMidiDevices;
    bool usesDefault = false;
    bool usesAnother = false;
    for (const ComboBoxData* choice : inUse) {
        const int device = ChosenDevice(*choice, args.outputs, 0);
        usesDefault = usesDefault || device == IMidiDevices::kDefaultDevice;
        // The device the default opens, chosen directly, is the same device.
        usesAnother = usesAnother || IMidiDevices::OutputOpened(device) != IMidiDevices::kDefaultOutput;
    }
    // True takes both kinds: the default device for one use and, for another, a device that opens
    // a different output.
    return usesDefault && usesAnother;
}

std::string DefaultDevicesMessage(const MidiDeviceArgs& args)
{
    // Must come first: with neither device present the next test would also match and mention only
    // the input.
    if (!args.defaultOutput && !args.defaultInput)
        return "No MIDI devices were found. You may need to reconfigure your system";
    if (!args.defaultInput) return "No MIDI input devices were found. You may need to reconfigure your system";
    if (!args.defaultOutput) return "No MIDI output devices were found. You may need to reconfigure your system";
    return {};
}

void ChooseDefaultDevices(MidiDeviceArgs& args)
{
    // Without a default output the four output choices stay as they are; the input below is
    // handled independently. Only the record changes here, and the flags follow when it is
    // applied.
    if (args.defaultOutput) {
        for (ComboBoxData* choice :
             {&args.playerDevice, &args.passThroughDevice, &args.metronomeDevice, &args.notePlayerDevice}) {
            SelectDevice(*choice, args.outputs, *args.defaultOutput);
        }
    }
    if (args.defaultInput) SelectDevice(args.recordDevice, args.inputs, *args.defaultInput);
}

bool RunMidiDevices(IProgramServices& context, const platform::IMidiDevices& devices, platform::IUserInteraction& ui)
{
    MidiDeviceArgs args = FillMidiDeviceArgs(*context.GetControlFlags(), devices);
    if (RunTransferDialog(ui, kMidiDevicesDialogId, args) != platform::Answer::Ok) return false;
    // Read again after the dialog closes, so the copy starts from the flags in force now rather
    // than those the record was filled from.
    auto flags = std::make_shared<ControlFlags>(*context.GetControlFlags());
    ApplyMidiDeviceArgs(args, *flags);
    context.SetControlFlags(std::move(flags));
    return true;
}

} // namespace qs::dlg
