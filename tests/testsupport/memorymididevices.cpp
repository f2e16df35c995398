/*
 * Stands in for the system's MIDI devices with lists held in memory. Opening a device returns a
 * small handle that forwards to a shared recording object, so a test can still inspect that object
 * after the code that opened it has dropped the handle. Outputs exist from SetOutputs on and are
 * shared by every open; an input is made anew by each open. Output numbers pass through
 * OutputOpened before any lookup, while input numbers are used as they are.
 */
#include "testsupport/memorymididevices.h"

#include <fmt/format.h>

namespace qs::test {
namespace {

// What OpenOutput hands out: every open of a device reaches its one recording output.
class SharedOutput : public platform::IMidiOutput {
public:
    explicit SharedOutput(std::shared_ptr<MemoryMidiOutput> output) : m_output(std::move(output)) {}
    bool SendShort(std::uint32_t packed) override { return m_output->SendShort(packed); }
    bool SendLong(std::span<const std::uint8_t> bytes) override { return m_output->SendLong(bytes); }
    void Reset() override { m_output->Reset(); }
    [[nodiscard]] bool IsHeard() const override { return m_output->IsHeard(); }
    bool CachePatches(int bank, const PatchCache& patches, bool drums) override
    {
        return m_output->CachePatches(bank, patches, drums);
    }

private:
    std::shared_ptr<MemoryMidiOutput> m_output;
};

// The handle for one opened input. Dropping it stops the input, even when Stop was not called,
// while the object itself stays readable through MemoryMidiDevices::Input.
class SharedInput : public platform::IMidiInput {
public:
    explicit SharedInput(std::shared_ptr<MemoryMidiInput> input) : m_input(std::move(input)) {}
    ~SharedInput() override { m_input->Stop(); }
    bool Start() override { return m_input->Start(); }
    void Stop() override { m_input->Stop(); }

private:
    std::shared_ptr<MemoryMidiInput> m_input;
};

// A bounds-checked lookup that returns a copy: with two items, 0 and 1 give a value, -1 and 2 give
// nullopt. For shared pointers the copy shares ownership.
template <typename T>
std::optional<T> At(const std::vector<T>& items, int index)
{
    if (index < 0 || index >= static_cast<int>(items.size())) return std::nullopt;
    return items[static_cast<std::size_t>(index)];
}

} // namespace

MemoryMidiDevices::MemoryMidiDevices() { SetOutputs({{"Built-in synthesizer", platform::MidiTechnology::Synth}}); }

// Replaces the whole set, with new recording outputs and open counts back at 0. The three lists
// keep the same length, which OpenOutput relies on. A handle opened earlier keeps its old output
// alive, but Output no longer returns it.
void MemoryMidiDevices::SetOutputs(std::vector<platform::MidiCaps> outputs)
{
    m_outputCaps = std::move(outputs);
    m_outputs.clear();
    for (std::size_t i = 0; i < m_outputCaps.size(); ++i) m_outputs.push_back(std::make_shared<MemoryMidiOutput>());
    m_outputOpens.assign(m_outputCaps.size(), 0);
}

void MemoryMidiDevices::SetInputs(std::vector<platform::MidiCaps> inputs)
{
    m_inputCaps = std::move(inputs);
    // Each slot stays null until OpenInput fills it.
    m_inputs.assign(m_inputCaps.size(), nullptr);
}

std::shared_ptr<MemoryMidiOutput> MemoryMidiDevices::Output(int device) const
{
    return At(m_outputs, OutputOpened(device)).value_or(nullptr);
}

std::shared_ptr<MemoryMidiInput> MemoryMidiDevices::Input(int device) const
{
    // Null means either that there is no such device or that it has not been opened yet.
    return At(m_inputs, device).value_or(nullptr);
}

int MemoryMidiDevices::OutputOpens(int device) const { return At(m_outputOpens, OutputOpened(device)).value_or(0); }

int MemoryMidiDevices::GetOutputCount() const { return static_cast<int>(m_outputCaps.size()); }
int MemoryMidiDevices::GetInputCount() const { return static_cast<int>(m_inputCaps.size()); }

std::optional<platform::MidiCaps> MemoryMidiDevices::GetOutputCaps(int device) const
{
    return At(m_outputCaps, OutputOpened(device));
}

std::optional<platform::MidiCaps> MemoryMidiDevices::GetInputCaps(int device) const { return At(m_inputCaps, device); }

std::expected<std::unique_ptr<platform::IMidiOutput>, qs::Error> MemoryMidiDevices::OpenOutput(int device)
{
    auto output = Output(device);
    if (!output) return qs::ErrorResult(fmt::format("MIDI output device {} does not exist", device));
    // Needs no bounds check of its own: a non-null output shows that the mapped number is in
    // range, and the counts are as long as the outputs.
    ++m_outputOpens[static_cast<std::size_t>(OutputOpened(device))];
    return std::make_unique<SharedOutput>(std::move(output));
}

std::expected<std::unique_ptr<platform::IMidiInput>, qs::Error>
MemoryMidiDevices::OpenInput(int device, std::shared_ptr<platform::MidiInputQueue> queue)
{
    // An empty queue is refused as well, so no input is built without one.
    if (!GetInputCaps(device) || !queue)
        return qs::ErrorResult(fmt::format("MIDI input device {} does not exist", device));
    auto input = std::make_shared<MemoryMidiInput>(std::move(queue));
    // Stored before the pointer is moved into the handle. A second open of the device replaces the
    // slot, so Input returns the newest one while the earlier handle goes on using its own.
    m_inputs[static_cast<std::size_t>(device)] = input;
    return std::make_unique<SharedInput>(std::move(input));
}

} // namespace qs::test
