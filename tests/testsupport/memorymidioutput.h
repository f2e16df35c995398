#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/imidioutput.h"
#include "testsupport/timedmidimessage.h"

namespace qs::test {

// A MIDI output that keeps what it is sent, with the time it was sent. The
// clock gives milliseconds; by default the time since the output was made.
// Safe to send from one thread while a test reads from another.
class MemoryMidiOutput : public platform::IMidiOutput {
public:
    using Clock = std::function<std::int64_t()>;

    explicit MemoryMidiOutput(Clock clock = {});

    bool SendShort(std::uint32_t packed) override;
    bool SendLong(std::span<const std::uint8_t> bytes) override;
    void Reset() override;

    std::vector<TimedMidiMessage> Messages() const;
    int ResetCount() const;
    void Clear();
    // A refusing device answers false to every send and keeps nothing.
    void SetRefusing(bool refusing);

private:
    bool Keep(std::vector<std::uint8_t> bytes);

    Clock m_clock;
    mutable std::mutex m_mutex;
    std::vector<TimedMidiMessage> m_messages;
    int m_resets{0};
    bool m_refusing{false};
};

} // namespace qs::test
