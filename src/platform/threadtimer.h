#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/itimer.h"

namespace platform {

// The periodic timer on a thread of its own. It sleeps until absolute
// steady-clock deadlines (start + n * period), so a tick wakes as close to
// its deadline as the system's sleep allows and late ticks never push later
// ones back. It must not be destroyed, nor started again, from inside its
// own tick.
class ThreadTimer : public ITimer {
public:
    ThreadTimer() = default;
    ~ThreadTimer() override;
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;

    using ITimer::Start;
    bool Start(std::chrono::milliseconds firstDue, std::chrono::milliseconds period,
               std::function<void()> tick) override;
    void Stop() override;
    bool IsRunning() const override { return m_running; }

private:
    using Clock = std::chrono::steady_clock;

    void Run(Clock::time_point deadline, std::chrono::milliseconds period, const std::function<void()>& tick);
    // Sleeps until the deadline or until a stop is asked for; true when the
    // deadline was reached without a stop.
    bool SleepUntil(Clock::time_point deadline) const;
    bool OnTimerThread() const { return std::this_thread::get_id() == m_threadId; }

    std::mutex m_mutex; // guards m_thread and m_threadId
    std::thread m_thread;
    std::thread::id m_threadId;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_running{false};
};

} // namespace platform
