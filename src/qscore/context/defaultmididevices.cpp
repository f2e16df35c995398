#include "qscore/context/defaultmididevices.h"

#include <string>

#include "platform/imididevices.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iuserinteraction.h"

namespace qs::play {
namespace {

int FindOutput(const platform::IMidiDevices& devices, platform::MidiTechnology technology)
{
    for (int device = 0; device < devices.GetOutputCount(); ++device) {
        const auto caps = devices.GetOutputCaps(device);
        if (caps && caps->technology == technology) return device;
    }
    return -1;
}

} // namespace

std::optional<int> FindDefaultMidiOutDevice(const platform::IMidiDevices& devices)
{
    if (devices.GetOutputCount() <= 0) return std::nullopt;
    using platform::MidiTechnology;
    for (const auto technology : {MidiTechnology::FmSynth, MidiTechnology::Synth, MidiTechnology::SquareWaveSynth,
                                  MidiTechnology::Port, MidiTechnology::Mapper}) {
        if (const int device = FindOutput(devices, technology); device >= 0) return device;
    }
    return 0;
}

void SetDefaultMidiOutDevice(IConfig& config, const platform::IMidiDevices& devices, IUserInteraction& user)
{
    const auto found = FindDefaultMidiOutDevice(devices);
    if (!found) {
        user.ShowError("No MIDI output devices were found. You may need to reconfigure your system");
        return;
    }
    const int chosen = *found;
    for (const char* key : {"Play.Device", "Metronome.Device", "PassThrough.Device", "NotePlayer.Device"})
        config.SetInt(key, chosen);
    const auto caps = devices.GetOutputCaps(chosen);
    user.ShowError("MIDI out device set to " + (caps ? caps->name : std::string()) + " (device no. " +
                   std::to_string(chosen) + ").");
}

void SetDefaultMidiInDevice(IConfig& config, const platform::IMidiDevices& devices, IUserInteraction& user)
{
    if (devices.GetInputCount() <= 0) {
        user.ShowError("No MIDI input devices were found. You may need to reconfigure your system");
        return;
    }
    config.SetInt("Record.Device", 0);
    const auto caps = devices.GetInputCaps(0);
    user.ShowError("MIDI in device set to " + (caps ? caps->name : std::string()) + ".");
}

} // namespace qs::play
