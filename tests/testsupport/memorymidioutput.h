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
    [[nodiscard]] bool IsHeard() const override;

    std::vector<TimedMidiMessage> Messages() const;
    int ResetCount() const;
    void Clear();
    // A refusing device answers false to every send and keeps nothing.
    void SetRefusing(bool refusing);
    // A silent device takes everything but is heard by nobody, like a
    // synthesizer without an audio output.
    void SetSilent(bool silent);

private:
    bool Keep(std::vector<std::uint8_t> bytes);

    Clock m_clock;
    mutable std::mutex m_mutex;
    std::vector<TimedMidiMessage> m_messages;
    int m_resets{0};
    bool m_refusing{false};
    bool m_silent{false};
};

} // namespace qs::test
