/*
 * Answers questions about device numbers from two cached lists of port names and opens devices by
 * looking the number up in the same lists. Output numbers are shifted by one to make room for the
 * synthesizer, while input numbers are list positions as they stand. A number is good just until
 * the next Refresh, which may put another port in its place. The synthesizer has a lock apart from
 * the lists, so its slow start does not hold up calls that need only the ports.
 */
#include "platform/midi/systemmididevices.h"

#include <fmt/format.h>

#include <utility>

#include "platform/midi/alsamidiports.h"
#include "platform/midi/synthoutput.h"

namespace platform {

namespace {

constexpr int kSynthDevice = IMidiDevices::kDefaultOutput;

qs::Error NoSuchDevice(const char* kind, int device)
{
    return qs::Error{1, fmt::format("There is no MIDI {} device {}", kind, device)};
}

// The port at that place in the list, or null.
const std::string* PortAt(const std::vector<std::string>& names, int index)
{
    // Tested before the cast, as a negative index would turn into a huge unsigned one.
    if (index < 0 || index >= static_cast<int>(names.size())) return nullptr;
    return &names[static_cast<std::size_t>(index)];
}

// Output 0 is the synthesizer, so output n is the port before it in the list.
int OutputPortIndex(int device) { return device - 1; }

} // namespace

SystemMidiDevices::SystemMidiDevices() : SystemMidiDevices(std::make_unique<AlsaMidiPorts>(), Options{}) {}

SystemMidiDevices::SystemMidiDevices(std::unique_ptr<IMidiPorts> ports, Options options)
    : m_ports(std::move(ports)),
      m_options(std::move(options))
{
    Refresh();
}

void SystemMidiDevices::Refresh()
{
    std::lock_guard lock(m_mutex);
    m_outputPorts = m_ports->OutputNames();
    m_inputPorts = m_ports->InputNames();
}

int SystemMidiDevices::GetOutputCount() const
{
    std::lock_guard lock(m_mutex);
    return 1 + static_cast<int>(m_outputPorts.size());
}

std::optional<MidiCaps> SystemMidiDevices::GetOutputCaps(int device) const
{
    if (device == kDefaultDevice || device == kSynthDevice) return MidiCaps{kSynthName, MidiTechnology::Synth};
    std::lock_guard lock(m_mutex);
    // With two ports the valid numbers here are 1 and 2; device 3 becomes index 2, which is past
    // the end and gives no caps.
    const auto* name = PortAt(m_outputPorts, OutputPortIndex(device));
    if (name == nullptr) return std::nullopt;
    return MidiCaps{*name, MidiTechnology::Port};
}

int SystemMidiDevices::GetInputCount() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_inputPorts.size());
}

std::optional<MidiCaps> SystemMidiDevices::GetInputCaps(int device) const
{
    std::lock_guard lock(m_mutex);
    const auto* name = PortAt(m_inputPorts, device);
    if (name == nullptr) return std::nullopt;
    return MidiCaps{*name, MidiTechnology::Port};
}

std::expected<std::unique_ptr<IMidiOutput>, qs::Error> SystemMidiDevices::OpenOutput(int device)
{
    if (device == kDefaultDevice || device == kSynthDevice) {
        auto synth = Synth();
        if (!synth) return std::unexpected(synth.error());
        return std::make_unique<SynthOutput>(std::move(*synth));
    }
    // Held until the port is open, because name points into the list and a Refresh on another
    // thread would replace that string.
    std::lock_guard lock(m_mutex);
    const auto* name = PortAt(m_outputPorts, OutputPortIndex(device));
    if (name == nullptr) return std::unexpected(NoSuchDevice("output", device));
    return m_ports->OpenOutput(*name);
}

std::expected<std::unique_ptr<IMidiInput>, qs::Error>
SystemMidiDevices::OpenInput(int device, std::shared_ptr<MidiInputQueue> queue)
{
    std::lock_guard lock(m_mutex);
    const auto* name = PortAt(m_inputPorts, device);
    if (name == nullptr) return std::unexpected(NoSuchDevice("input", device));
    return m_ports->OpenInput(*name, std::move(queue));
}

std::expected<std::shared_ptr<FluidSynthEngine>, qs::Error> SystemMidiDevices::Synth()
{
    std::lock_guard lock(m_synthMutex);
    // The lock covers both the check and the making, so two threads opening at once cannot start
    // two engines.
    if (auto synth = m_synth.lock()) return synth;
    std::shared_ptr<FluidSynthEngine> synth = FluidSynthEngine::Make(m_options.soundFont, m_options.audio);
    if (!synth) return std::unexpected(qs::Error{1, "The built-in synthesizer cannot be started"});
    // Only a weak reference stays here, so the engine ends with its last output. After a failure
    // nothing is stored and the next call tries again.
    m_synth = synth;
    return synth;
}

} // namespace platform
