#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace platform {
class ITimer;
}

namespace qs {

// The periodic timer that drives a play or record run. Kind, start delay and
// resolution are the settings' (a multimedia timer, a raised system timer
// resolution); here one absolute-deadline timer serves every kind.
class PlayTimer {
public:
    // The timer's own clock says how many periods have passed.
    PlayTimer(int kind, bool callBeginPeriod, int startDelay, int interval, int resolution,
              std::unique_ptr<platform::ITimer> timer);
    ~PlayTimer();
    PlayTimer(const PlayTimer&) = delete;
    PlayTimer& operator=(const PlayTimer&) = delete;

    // Ticks every interval until stopped; false when the timer cannot start.
    // A wake that comes after several periods runs one tick for each, so the
    // run's clock, which moves by one interval a tick, keeps to real time.
    bool Start(std::function<void()> tick);
    // Stops the ticks; any number of times, also from a tick. From another
    // thread it waits for a tick under way.
    void Stop();

    [[nodiscard]] int GetInterval() const { return m_interval; }
    // When the first tick comes after the start: the start delay, or for the
    // multimedia kind one interval.
    [[nodiscard]] std::chrono::milliseconds FirstDue() const;

    static constexpr int kMultimedia = 1;

private:
    int m_kind;
    bool m_callBeginPeriod;
    int m_startDelay;
    int m_interval;
    int m_resolution;
    std::unique_ptr<platform::ITimer> m_timer;
    // The thread of a tick under way, none between ticks; shared with the
    // ticks, which may outlive this object when a tick lets the run go.
    std::shared_ptr<std::atomic<std::thread::id>> m_tickThread{std::make_shared<std::atomic<std::thread::id>>()};
};

} // namespace qs
