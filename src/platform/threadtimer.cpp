#include "platform/threadtimer.h"

#include <utility>

namespace platform {

ThreadTimer::~ThreadTimer()
{
    Stop();
}

bool ThreadTimer::Start(std::chrono::milliseconds period, std::function<void()> tick)
{
    if (period.count() <= 0 || !tick) return false;
    std::unique_lock lock(m_mutex);
    if (OnTimerThread() || m_running) return false;
    // A timer that stopped itself from its tick leaves its finished thread to be joined here.
    std::thread finished = std::move(m_thread);
    lock.unlock();
    if (finished.joinable()) finished.join();
    lock.lock();
    if (m_running || m_thread.joinable()) return false;
    m_stopRequested = false;
    m_running = true;
    // The new thread waits for the mutex before its first tick, so the id is set before it can use it.
    m_thread = std::thread([this, period, tick = std::move(tick)] { Run(period, tick); });
    m_threadId = m_thread.get_id();
    return true;
}

void ThreadTimer::Stop()
{
    std::unique_lock lock(m_mutex);
    m_stopRequested = true;
    m_running = false;
    m_wake.notify_all();
    if (OnTimerThread()) return; // the loop ends when this tick returns
    std::thread running = std::move(m_thread);
    m_threadId = {};
    lock.unlock();
    if (running.joinable()) running.join();
}

void ThreadTimer::Run(std::chrono::milliseconds period, const std::function<void()>& tick)
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(m_mutex);
    auto deadline = Clock::now() + period;
    for (;;) {
        if (m_wake.wait_until(lock, deadline, [this] { return m_stopRequested; })) break;
        lock.unlock();
        tick();
        lock.lock();
        if (m_stopRequested) break;
        deadline += period;
        // Deadlines already past are skipped rather than run in a burst; the
        // grid of deadlines stays where it was, so there is no drift.
        if (const auto now = Clock::now(); deadline <= now) deadline += ((now - deadline) / period + 1) * period;
    }
    m_running = false;
}

} // namespace platform
