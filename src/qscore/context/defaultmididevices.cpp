/*
 * Chooses default MIDI devices, an output by its kind and input 0 for recording, and stores the
 * device numbers. The SetDefault functions write only to the configuration and report through the
 * user interface object. The Reset functions get their choice from the Find functions, write it to
 * the configuration if there is one, then replace the running program's control flags and report
 * through a callback. With no device in the wanted direction, only a message is given and the
 * settings stay as they were.
 */
#include "qscore/context/defaultmididevices.h"

#include <memory>
#include <string>

#include "platform/imididevices.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iuserinteraction.h"

namespace qs {
namespace {

// The first output of the kind; -1 when there is none.
int FindOutput(const platform::IMidiDevices& devices, platform::MidiTechnology technology)
{
    for (int device = 0; device < devices.GetOutputCount(); ++device) {
        // A device whose capabilities can't be read is skipped. The scan runs upwards, so the
        // lowest number of a kind wins.
        const auto caps = devices.GetOutputCaps(device);
        if (caps && caps->technology == technology) return device;
    }
    return -1;
}

} // namespace
} // namespace qs

namespace qs::play {

void SetDefaultMidiOutDevice(IConfig& config, const platform::IMidiDevices& devices, IUserInteraction& user)
{
    if (devices.GetOutputCount() <= 0) {
        user.ShowMessage("No MIDI output devices were found. You may need to reconfigure your system");
        return;
    }
    using platform::MidiTechnology;
    // Device 0 stands when no kind matches; the count check above guarantees that it exists.
    int chosen = 0;
    // The kind outranks the device number: with a Port at 0 and a Synth at 1, the FmSynth search
    // gives -1, the Synth search gives 1, and 1 is chosen.
    for (const auto technology : {MidiTechnology::FmSynth, MidiTechnology::Synth, MidiTechnology::SquareWaveSynth,
                                  MidiTechnology::Port, MidiTechnology::Mapper}) {
        if (const int device = FindOutput(devices, technology); device >= 0) {
            chosen = device;
            break;
        }
    }
    for (const char* key : {"Play.Device", "Metronome.Device", "PassThrough.Device", "NotePlayer.Device"})
        config.SetInt(key, chosen);
    const auto caps = devices.GetOutputCaps(chosen);
    user.ShowMessage("MIDI out device set to " + (caps ? caps->name : std::string()) + " (device no. " +
                     std::to_string(chosen) + ").");
}

void SetDefaultMidiInDevice(IConfig& config, const platform::IMidiDevices& devices, IUserInteraction& user)
{
    if (devices.GetInputCount() <= 0) {
        user.ShowMessage("No MIDI input devices were found. You may need to reconfigure your system");
        return;
    }
    config.SetInt("Record.Device", 0);
    const auto caps = devices.GetInputCaps(0);
    user.ShowMessage("MIDI in device set to " + (caps ? caps->name : std::string()) + ".");
}

} // namespace qs::play

namespace qs {

namespace {

// The SetDefault functions above spell out the same two texts, so a change of wording has to be
// made in both places.
constexpr const char* kNoOutput = "No MIDI output devices were found. You may need to reconfigure your system";
constexpr const char* kNoInput = "No MIDI input devices were found. You may need to reconfigure your system";

std::string DeviceText(const std::string& direction, const DefaultMidiDevice& chosen)
{
    return "MIDI " + direction + " device set to " + chosen.name + " (device no " + std::to_string(chosen.device) +
           ").";
}

// The running program's copy of the flags, changed by the function.
void ChangeControlFlags(IProgramServices& services, const std::function<void(ControlFlags&)>& change)
{
    // The record in force is shared with readers, so the change is made on a copy that is handed
    // over complete. Without a current record the copy starts from the defaults.
    const auto current = services.GetControlFlags();
    auto flags = current ? std::make_shared<ControlFlags>(*current) : std::make_shared<ControlFlags>();
    change(*flags);
    services.SetControlFlags(std::move(flags));
}

} // namespace

DefaultMidiDevice FindDefaultMidiOutDevice(const platform::IMidiDevices& devices)
{
    // Device 0 is also a valid choice, so callers must test found and not the number.
    if (devices.GetOutputCount() <= 0) return {};
    using platform::MidiTechnology;
    int chosen = 0;
    // Mapper is not searched for here, so such an output is chosen only as the fallback at 0. If
    // device 0 has unreadable capabilities and device 1 is a Mapper, this gives 0 where
    // SetDefaultMidiOutDevice gives 1.
    for (const auto technology :
         {MidiTechnology::FmSynth, MidiTechnology::Synth, MidiTechnology::SquareWaveSynth, MidiTechnology::Port}) {
        if (const int device = FindOutput(devices, technology); device >= 0) {
            chosen = device;
            break;
        }
    }
    const auto caps = devices.GetOutputCaps(chosen);
    // The name is empty when the capabilities can't be read, but the device still counts as found.
    return {chosen, caps ? caps->name : std::string(), true};
}

DefaultMidiDevice FindDefaultMidiInDevice(const platform::IMidiDevices& devices)
{
    if (devices.GetInputCount() <= 0) return {};
    const auto caps = devices.GetInputCaps(0);
    return {0, caps ? caps->name : std::string(), true};
}

void ResetMidiOutDeviceToDefault(IProgramServices& services, const platform::IMidiDevices& devices,
                                 const std::function<void(const std::string&)>& tell)
{
    const DefaultMidiDevice chosen = FindDefaultMidiOutDevice(devices);
    if (!chosen.found) {
        tell(kNoOutput);
        return;
    }
    // The configuration is optional here; without one, the choice still reaches the control flags
    // below.
    if (const auto config = services.GetConfig()) {
        for (const char* key : {"Play.Device", "Metronome.Device", "PassThrough.Device", "NotePlayer.Device"})
            config->SetInt(key, chosen.device);
    }
    // The flags are a separate copy of the settings, so writing the keys alone would leave them at
    // the old device. Capturing by reference is fine because the function runs before
    // ChangeControlFlags returns.
    ChangeControlFlags(services, [&chosen](ControlFlags& flags) {
        flags.playerDevice = chosen.device;
        flags.metronomeDevice = chosen.device;
        flags.passThroughDevice = chosen.device;
        flags.notePlayerDevice = chosen.device;
    });
    tell(DeviceText("out", chosen));
}

void ResetMidiInDeviceToDefault(IProgramServices& services, const platform::IMidiDevices& devices,
                                const std::function<void(const std::string&)>& tell)
{
    const DefaultMidiDevice chosen = FindDefaultMidiInDevice(devices);
    if (!chosen.found) {
        tell(kNoInput);
        return;
    }
    if (const auto config = services.GetConfig()) config->SetInt("Record.Device", chosen.device);
    // Only the record device changes; the four output devices keep their values.
    ChangeControlFlags(services, [&chosen](ControlFlags& flags) { flags.recorderDevice = chosen.device; });
    tell(DeviceText("in", chosen));
}

} // namespace qs
