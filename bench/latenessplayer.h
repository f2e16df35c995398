#pragma once

// What the lateness benchmarks share: an in-memory MIDI output, an event
// player that notes when each message was due and when it really left, and
// a run of a song played through them.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/imidioutput.h"
#include "platform/threadtimer.h"
#include "qscore/play/imidieventplayer.h"
#include "qscore/play/metronome.h"
#include "qscore/play/player.h"
#include "qscore/play/playobjects.h"
#include "qscore/play/playtimer.h"
#include "qscore/play/tracklisteventgrabber.h"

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
    bool CachePatches(int /*bank*/, const PatchCache& /*patches*/, bool /*drums*/) override { return false; }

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
// is sent by the timer tick whose deadline is t - period after the timer's
// start (with no start delay the first tick comes at once and moves the run's
// clock one period).
inline std::vector<double> Lateness(const std::vector<LatenessEventPlayer::Send>& sends, Clock::time_point start,
                                    int periodMs)
{
    std::vector<double> late;
    late.reserve(sends.size());
    for (const auto& send : sends) {
        const auto due = start + std::chrono::milliseconds(std::max(std::abs(send.due), periodMs) - periodMs);
        late.push_back(std::chrono::duration<double, std::micro>(send.sent - due).count());
    }
    return late;
}

// A run of a song, clicks included, driven by the play timer into the
// in-memory output through the same tick the program runs, from the moment
// it is made until Stop.
class LatenessRun {
public:
    LatenessRun(qs::IQSContext& context, const qs::ObjectList& notes, int periodMs)
        : m_periodMs(periodMs),
          m_metronome(&context)
    {
        m_metronome.Setup(false);
        m_player->Start(&context, std::make_shared<qs::TrackListEventGrabber>(&notes), m_output, m_output, periodMs, 0,
                        0, nullptr, true, false, &m_metronome);
        m_objects.Set({m_timer, m_player, m_events});
        m_start = Clock::now();
        m_timer->Start([this] { qs::PlayTimerCallback(m_objects); });
    }
    LatenessRun(const LatenessRun&) = delete;
    LatenessRun& operator=(const LatenessRun&) = delete;
    ~LatenessRun() { Stop(); }

    [[nodiscard]] Clock::time_point Started() const { return m_start; }

    // Ends the run; how late each message left, in microseconds.
    std::vector<double> Stop()
    {
        if (m_stopped) return {};
        m_stopped = true;
        m_timer->Stop();
        m_events->Freeze();
        m_objects.Release();
        m_player->Stop();
        m_metronome.Reset();
        return Lateness(m_events->Sends(), m_start, m_periodMs);
    }

private:
    static constexpr std::size_t kRoom = 1'000'000;
    int m_periodMs;
    std::shared_ptr<MemoryOutput> m_output = std::make_shared<MemoryOutput>(kRoom);
    std::shared_ptr<LatenessEventPlayer> m_events = std::make_shared<LatenessEventPlayer>(kRoom);
    std::shared_ptr<qs::Player> m_player = std::make_shared<qs::Player>(m_events);
    qs::play::Metronome m_metronome;
    std::shared_ptr<qs::PlayTimer> m_timer =
        std::make_shared<qs::PlayTimer>(0, true, 0, m_periodMs, 1, std::make_unique<platform::ThreadTimer>());
    qs::PlayObjects m_objects;
    Clock::time_point m_start;
    bool m_stopped{false};
};

// The run's figures as the benchmark's counters; false (the benchmark
// skipped) when nothing was sent.
inline bool ReportLateness(benchmark::State& state, const std::vector<double>& late)
{
    if (late.empty()) {
        state.SkipWithError("nothing was sent");
        return false;
    }
    state.counters["messages"] = static_cast<double>(late.size());
    state.counters["late_p50_us"] = Percentile(late, 0.5);
    state.counters["late_p99_us"] = Percentile(late, 0.99);
    state.counters["late_max_us"] = *std::max_element(late.begin(), late.end());
    return true;
}

} // namespace qs::bench
