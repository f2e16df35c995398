#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/imidiinput.h"
#include "platform/midiinputqueue.h"

namespace qs::test {

// A MIDI input that a test plays into: Feed stands for the driver's callback
// and queues the message only while the input is started.
class MemoryMidiInput : public platform::IMidiInput {
public:
    explicit MemoryMidiInput(std::shared_ptr<platform::MidiInputQueue> queue);

    bool Start() override;
    void Stop() override;
    bool IsStarted() const;

    // False (and nothing queued) while the input is stopped.
    bool Feed(std::uint32_t timeMs, std::vector<std::uint8_t> bytes);

private:
    std::shared_ptr<platform::MidiInputQueue> m_queue;
    mutable std::mutex m_mutex;
    bool m_started{false};
};

} // namespace qs::test
