/*
 * Turns device numbers into open outputs that holders share and inputs that they do not. An output
 * is first sought through a weak reference, which finds it only while someone holds it, and is
 * otherwise opened and noted there. The mutex stays held across the open, so two threads asking
 * for one device at once get the same output.
 */
#include "qscore/play/mididevicemanager.h"

#include <fmt/format.h>

#include "common/logger.h"
#include "platform/imididevices.h"

namespace qs::play {

std::shared_ptr<platform::IMidiOutput> MidiDeviceManager::OpenOutputDevice(int device)
{
    const int number = device < 0 ? 0 : device;
    std::lock_guard lock(m_mutex);
    auto& slot = m_outputs[number];
    if (auto held = slot.lock()) return held;
    // After a failed open the slot stays empty, so the next request tries the device again.
    auto opened = m_devices.OpenOutput(number);
    if (!opened) {
        QS_LOG(error) << "error " << opened.error().text << " opening MIDI output";
        return nullptr;
    }
    std::shared_ptr<platform::IMidiOutput> output = std::move(*opened);
    slot = output;
    if (!output->IsHeard()) m_unheard[number] = output;
    return output;
}

void MidiDeviceManager::ForgetUnheardOutputs()
{
    // Closed outside the lock: a synthesizer takes a moment to go.
    std::map<int, std::shared_ptr<platform::IMidiOutput>> forgotten;
    {
        std::lock_guard lock(m_mutex);
        forgotten.swap(m_unheard);
    }
}

int MidiDeviceManager::GetOutputCount() const { return m_devices.GetOutputCount(); }

std::shared_ptr<platform::IMidiInput>
MidiDeviceManager::OpenInputDevice(int device, std::shared_ptr<platform::MidiInputQueue> queue)
{
    auto opened = m_devices.OpenInput(device < 0 ? 0 : device, std::move(queue));
    if (!opened) {
        QS_LOG(error) << "error " << opened.error().text << " opening MIDI input";
        return nullptr;
    }
    return std::move(*opened);
}

int MidiDeviceManager::GetInputCount() const { return m_devices.GetInputCount(); }

std::vector<std::string> MidiDeviceManager::GetOutputNames() const
{
    std::vector<std::string> names;
    const int count = m_devices.GetOutputCount();
    for (int device = 0; device < count; ++device) {
        // A device without caps is skipped, so a name's place in the list can differ from its
        // device number; the number in the text is the one to use.
        if (const auto caps = m_devices.GetOutputCaps(device))
            names.push_back(fmt::format("{} {}", device, caps->name));
    }
    return names;
}

} // namespace qs::play
