/*
 * Each call on the player interface becomes one line of text in a list, so a test can compare a
 * whole performance, in order, with plain strings. The overrides format their line first and pass
 * it to Keep, the one place that appends. Keep, Calls and Clear share one mutex, so a play thread
 * can report while the test's thread reads.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "qscore/play/imidieventplayer.h"

namespace qs::test {

// An event player that writes down every call as a line, such as
// "short 0 90 3c 60 note", "stopped 11 0" or "tick". Safe across threads.
class RecordingEventPlayer final : public IMidiEventPlayer {
public:
    void NotifyStartRecording() override { Keep("start recording"); }
    void NotifyStopped(int reason, int value) override { Keep(fmt::format("stopped {} {}", reason, value)); }
    // The status sits in the low byte with the two data bytes above it: 0x643C90 at time 5 with an
    // empty note gives "short 5 90 3c 64", without a trailing space.
    int SendShortMessage(int time, platform::IMidiOutput* /*device*/, std::uint32_t message,
                         std::string_view note) override
    {
        Keep(fmt::format("short {} {:02x} {:02x} {:02x}{}{}", time, message & 0xFFU, (message >> 8U) & 0xFFU,
                         (message >> 16U) & 0xFFU, note.empty() ? "" : " ", note));
        return 0;
    }
    int SendLongMessage(int time, platform::IMidiOutput* /*device*/, std::span<const std::uint8_t> bytes) override
    {
        Keep(fmt::format("long {} {:02x}", time, fmt::join(bytes, " ")));
        return 0;
    }
    void NotifyTick(int value1, int value2) override { Keep(fmt::format("tick {} {}", value1, value2)); }
    void NotifyEventType4() override { Keep("event 4"); }

    std::vector<std::string> Calls() const
    {
        // The copy is made under the lock, so calls arriving later do not change what the test
        // holds.
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
    }

private:
    void Keep(std::string call)
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

} // namespace qs::test
