#pragma once

#include <filesystem>
#include <memory>

#include "platform/midi/imidiports.h"

class RtMidiIn;
class RtMidiOut;

namespace platform {

// The ALSA sequencer's ports, through RtMidi. A machine without a sequencer
// device has no ports; that is never an error.
class AlsaMidiPorts : public IMidiPorts {
public:
    // The sequencer device is looked for at the given path.
    explicit AlsaMidiPorts(std::filesystem::path sequencer = "/dev/snd/seq");
    ~AlsaMidiPorts() override;

    std::vector<std::string> OutputNames() override;
    std::vector<std::string> InputNames() override;
    std::expected<std::unique_ptr<IMidiOutput>, qs::Error> OpenOutput(const std::string& name) override;
    std::expected<std::unique_ptr<IMidiInput>, qs::Error> OpenInput(const std::string& name,
                                                                    std::shared_ptr<MidiInputQueue> queue) override;

private:
    bool HasSequencer() const;

    std::filesystem::path m_sequencer;
    // Clients kept only to list the ports, made on first use.
    std::unique_ptr<RtMidiOut> m_outputLister;
    std::unique_ptr<RtMidiIn> m_inputLister;
};

} // namespace platform
