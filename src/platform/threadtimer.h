#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/itimer.h"

namespace platform {

// The periodic timer on a thread of its own, waiting for absolute
// steady-clock deadlines. It must not be destroyed, nor started again, from
// inside its own tick.
class ThreadTimer : public ITimer {
public:
    ThreadTimer() = default;
    ~ThreadTimer() override;
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;

    bool Start(std::chrono::milliseconds period, std::function<void()> tick) override;
    void Stop() override;
    bool IsRunning() const override { return m_running; }

private:
    void Run(std::chrono::milliseconds period, const std::function<void()>& tick);
    bool OnTimerThread() const { return std::this_thread::get_id() == m_threadId; }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    std::thread::id m_threadId;
    bool m_stopRequested{false};
    std::atomic<bool> m_running{false};
};

} // namespace platform
