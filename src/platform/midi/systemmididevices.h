#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/imididevices.h"
#include "platform/midi/fluidsynthengine.h"
#include "platform/midi/imidiports.h"

namespace platform {

// The machine's MIDI devices. Output 0 is the built-in synthesizer (device
// -1, the default, means it too); the outputs after it and all inputs are
// the system's MIDI ports. The lists are read when the devices are made and
// on Refresh, under a lock, so any thread may ask and open.
class SystemMidiDevices : public IMidiDevices {
public:
    static constexpr const char* kSynthName = "Built-in synthesizer";
    static constexpr const char* kGeneralMidiSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

    struct Options {
        std::filesystem::path soundFont{kGeneralMidiSoundFont};
        FluidSynthEngine::Audio audio{FluidSynthEngine::Audio::Device};
    };

    // The ALSA sequencer's ports and the synthesizer playing through the
    // machine's audio output.
    SystemMidiDevices();
    SystemMidiDevices(std::unique_ptr<IMidiPorts> ports, Options options);

    // Reads the port lists again: devices may have come or gone.
    void Refresh();

    int GetOutputCount() const override;
    std::optional<MidiCaps> GetOutputCaps(int device) const override;
    int GetInputCount() const override;
    std::optional<MidiCaps> GetInputCaps(int device) const override;
    std::expected<std::unique_ptr<IMidiOutput>, qs::Error> OpenOutput(int device) override;
    std::expected<std::unique_ptr<IMidiInput>, qs::Error> OpenInput(int device,
                                                                    std::shared_ptr<MidiInputQueue> queue) override;

private:
    // The one synthesizer every output 0 plays on, made on first use and
    // kept while any of them is open.
    std::expected<std::shared_ptr<FluidSynthEngine>, qs::Error> Synth();

    const std::unique_ptr<IMidiPorts> m_ports;
    const Options m_options;
    mutable std::mutex m_mutex; // guards the lists and the ports
    std::vector<std::string> m_outputPorts;
    std::vector<std::string> m_inputPorts;
    std::mutex m_synthMutex; // held while the synthesizer loads its sound font
    std::weak_ptr<FluidSynthEngine> m_synth;
};

} // namespace platform
