#pragma once

// What the lateness benchmarks share: an in-memory MIDI output and an event
// player that notes when each message was due and when it really left.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "platform/imidioutput.h"
#include "qscore/play/imidieventplayer.h"

namespace qs::bench {

using Clock = std::chrono::steady_clock;

// The in-memory output: it keeps the bytes of every message, in room made
// before the run so that keeping them costs the timer thread no allocation.
class MemoryOutput final : public platform::IMidiOutput {
public:
    explicit MemoryOutput(std::size_t room) { m_bytes.reserve(room); }
    bool SendShort(std::uint32_t packed) override
    {
        if (m_bytes.size() < m_bytes.capacity()) m_bytes.push_back(packed);
        return true;
    }
    bool SendLong(std::span<const std::uint8_t> /*bytes*/) override { return true; }
    void Reset() override {}
    [[nodiscard]] bool IsHeard() const override { return true; }

private:
    std::vector<std::uint32_t> m_bytes;
};

// Sends to the output like the program's event player and notes, for each
// message, when it was due (run time in ms) and when it really left.
class LatenessEventPlayer final : public qs::IMidiEventPlayer {
public:
    struct Send {
        int due;
        Clock::time_point sent;
    };
    explicit LatenessEventPlayer(std::size_t room) { m_sends.reserve(room); }

    void NotifyStartRecording() override {}
    void NotifyStopped(int /*reason*/, int /*value*/) override {}
    int SendShortMessage(int time, platform::IMidiOutput* device, std::uint32_t message,
                         std::string_view /*note*/) override
    {
        if (device != nullptr) device->SendShort(message);
        if (!m_frozen && m_sends.size() < m_sends.capacity()) m_sends.push_back({time, Clock::now()});
        return 0;
    }
    int SendLongMessage(int time, platform::IMidiOutput* device, std::span<const std::uint8_t> bytes) override
    {
        if (device != nullptr) device->SendLong(bytes);
        if (!m_frozen && m_sends.size() < m_sends.capacity()) m_sends.push_back({time, Clock::now()});
        return 0;
    }
    void NotifyTick(int /*value1*/, int /*value2*/) override {}
    void NotifyEventType4() override {}

    [[nodiscard]] const std::vector<Send>& Sends() const { return m_sends; }
    // The note-offs a stop sends are not the run's timing: they are not kept.
    void Freeze() { m_frozen = true; }

private:
    std::vector<Send> m_sends;
    bool m_frozen{false};
};

inline double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// How late each message left, in microseconds: a message due at run time t
// is sent by the timer tick whose deadline is t after the timer's start (the
// first tick is one period in).
inline std::vector<double> Lateness(const std::vector<LatenessEventPlayer::Send>& sends, Clock::time_point start,
                                    int periodMs)
{
    std::vector<double> late;
    late.reserve(sends.size());
    for (const auto& send : sends) {
        const auto due = start + std::chrono::milliseconds(std::max(std::abs(send.due), periodMs));
        late.push_back(std::chrono::duration<double, std::micro>(send.sent - due).count());
    }
    return late;
}

} // namespace qs::bench
