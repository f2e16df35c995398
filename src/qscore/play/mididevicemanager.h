#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {
class IMidiDevices;
class IMidiInput;
class IMidiOutput;
class MidiInputQueue;
} // namespace platform

namespace qs::play {

// Opens MIDI outputs for the play run, its metronome and the note player.
// Whoever asks for a device that someone still holds gets the same open
// output, so a device is never opened twice; the last holder's release
// closes it. An output nobody hears (a synthesizer that found no sound
// output) stays open until the devices change, so that each run does not
// make it, and fail to reach a sound output, again. Any thread may ask.
class MidiDeviceManager {
public:
    explicit MidiDeviceManager(platform::IMidiDevices& devices) : m_devices(devices) {}

    // The output under this number (-1 is the default, output 0); empty when
    // it cannot be opened, which is logged.
    [[nodiscard]] std::shared_ptr<platform::IMidiOutput> OpenOutputDevice(int device);
    // The devices changed (reset, or set up anew): outputs nobody heard close
    // with their last holder, and the next open tries again.
    void ForgetUnheardOutputs();
    [[nodiscard]] int GetOutputCount() const;
    // The input under this number, feeding the queue; empty when it cannot
    // be opened, which is logged. An input is never shared.
    [[nodiscard]] std::shared_ptr<platform::IMidiInput>
    OpenInputDevice(int device, std::shared_ptr<platform::MidiInputQueue> queue);
    [[nodiscard]] int GetInputCount() const;
    // The outputs' names in device order, each after its number ("0 Built-in synthesizer").
    [[nodiscard]] std::vector<std::string> GetOutputNames() const;

private:
    platform::IMidiDevices& m_devices;
    std::mutex m_mutex; // guards m_outputs, and is held while a device opens
    std::map<int, std::weak_ptr<platform::IMidiOutput>> m_outputs;
    std::map<int, std::shared_ptr<platform::IMidiOutput>> m_unheard;
};

} // namespace qs::play
