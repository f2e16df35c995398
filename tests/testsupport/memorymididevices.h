#pragma once

#include <memory>
#include <vector>

#include "platform/imididevices.h"
#include "testsupport/memorymidiinput.h"
#include "testsupport/memorymidioutput.h"

namespace qs::test {

// A set of MIDI devices in memory. Every open of an output reaches the same
// MemoryMidiOutput of that device, so a test reads what was sent through
// Output(n); the input last opened on a device is Input(n), to feed.
class MemoryMidiDevices : public platform::IMidiDevices {
public:
    // Output 0 is the built-in synthesizer.
    MemoryMidiDevices();

    // Replaces the device lists; each output gets a fresh recording output.
    void SetOutputs(std::vector<platform::MidiCaps> outputs);
    void SetInputs(std::vector<platform::MidiCaps> inputs);

    std::shared_ptr<MemoryMidiOutput> Output(int device) const;
    std::shared_ptr<MemoryMidiInput> Input(int device) const;
    // How many times OpenOutput has been asked for that output.
    int OutputOpens(int device) const;

    int GetOutputCount() const override;
    std::optional<platform::MidiCaps> GetOutputCaps(int device) const override;
    int GetInputCount() const override;
    std::optional<platform::MidiCaps> GetInputCaps(int device) const override;
    std::expected<std::unique_ptr<platform::IMidiOutput>, qs::Error> OpenOutput(int device) override;
    std::expected<std::unique_ptr<platform::IMidiInput>, qs::Error>
    OpenInput(int device, std::shared_ptr<platform::MidiInputQueue> queue) override;

private:
    std::vector<platform::MidiCaps> m_outputCaps;
    std::vector<std::shared_ptr<MemoryMidiOutput>> m_outputs;
    std::vector<int> m_outputOpens;
    std::vector<platform::MidiCaps> m_inputCaps;
    std::vector<std::shared_ptr<MemoryMidiInput>> m_inputs;
};

} // namespace qs::test
