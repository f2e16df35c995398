#include "platform/threadtimer.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <utility>

#include <pthread.h>
#include <sched.h>

namespace platform {

namespace {

// The longest single sleep: a stop asked for during a long period is seen
// within this time, while the last sleep before a tick still ends exactly on
// the tick's deadline.
constexpr auto kLongestSleep = std::chrono::milliseconds(5);

// An absolute sleep on the monotonic clock, which the steady clock reads. A
// condition-variable wait or a relative sleep wakes later and less evenly.
void SleepUntilAbsolute(std::chrono::steady_clock::time_point until)
{
    const auto sinceEpoch = until.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    timespec deadline{};
    deadline.tv_sec = static_cast<std::time_t>(seconds.count());
    deadline.tv_nsec =
        static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds).count());
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {}
}

// The ticks send music: they run ahead of the rest of the system when it
// allows, so a busy machine (a build, a big page being painted) does not make
// the music late. A low real-time priority is enough to come before every
// ordinary thread; where the user may not have one, the thread stays as it is.
void RunAheadOfOrdinaryThreads()
{
    sched_param parameter{};
    parameter.sched_priority = std::min(sched_get_priority_min(SCHED_FIFO) + 9, sched_get_priority_max(SCHED_FIFO));
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameter);
}

} // namespace

ThreadTimer::~ThreadTimer() { Stop(); }

bool ThreadTimer::Start(std::chrono::milliseconds firstDue, std::chrono::milliseconds period,
                        std::function<void()> tick)
{
    if (period.count() <= 0 || firstDue.count() < 0 || !tick) return false;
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
    // The deadlines count from this call, not from when the new thread first runs.
    const auto firstDeadline = Clock::now() + firstDue;
    // A tick that stops the timer takes the mutex first, so it sees the id set here.
    m_thread = std::thread([this, firstDeadline, period, tick = std::move(tick)] { Run(firstDeadline, period, tick); });
    m_threadId = m_thread.get_id();
    return true;
}

void ThreadTimer::Stop()
{
    std::unique_lock lock(m_mutex);
    m_stopRequested = true;
    m_running = false;
    if (OnTimerThread()) return; // the loop ends when this tick returns
    std::thread running = std::move(m_thread);
    m_threadId = {};
    lock.unlock();
    if (running.joinable()) running.join();
}

bool ThreadTimer::SleepUntil(Clock::time_point deadline) const
{
    for (;;) {
        if (m_stopRequested) return false;
        const auto now = Clock::now();
        if (now >= deadline) return true;
        SleepUntilAbsolute(std::min(deadline, now + kLongestSleep));
    }
}

void ThreadTimer::Run(Clock::time_point deadline, std::chrono::milliseconds period, const std::function<void()>& tick)
{
    RunAheadOfOrdinaryThreads();
    while (SleepUntil(deadline)) {
        tick();
        if (m_stopRequested) break;
        deadline += period;
        // Deadlines already past are skipped rather than run in a burst; the
        // grid of deadlines stays where it was, so there is no drift.
        if (const auto now = Clock::now(); deadline <= now) deadline += ((now - deadline) / period + 1) * period;
    }
    m_running = false;
}

} // namespace platform
