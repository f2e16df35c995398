#include "qscore/play/playtimer.h"

#include <algorithm>
#include <chrono>

#include "platform/itimer.h"

namespace qs {

PlayTimer::PlayTimer(int kind, bool callBeginPeriod, int startDelay, int interval, int resolution,
                     std::unique_ptr<platform::ITimer> timer)
    : m_kind(kind),
      m_callBeginPeriod(callBeginPeriod),
      m_startDelay(startDelay),
      m_interval(interval),
      m_resolution(resolution),
      m_timer(std::move(timer))
{}

PlayTimer::~PlayTimer()
{
    Stop();
    // The last owner may be a run's tick itself (a report tore the run down):
    // the timer thread cannot wait for itself, so the timer is let go on a
    // thread of its own, which waits for the tick to return.
    if (m_timer && std::this_thread::get_id() == m_tickThread->load()) {
        std::thread([timer = std::move(m_timer)]() mutable { timer.reset(); }).detach();
    }
}

bool PlayTimer::Start(std::function<void()> tick)
{
    if (!m_timer || !tick) {
        return false;
    }
    const auto period = std::chrono::milliseconds(m_interval);
    const auto firstDue = FirstDue();
    const auto start = m_timer->Now();
    // Shared by every copy of the callback the timer may make.
    auto ticksRun = std::make_shared<long long>(0);
    return m_timer->Start(
        firstDue, period,
        [inTick = m_tickThread, tick = std::move(tick), timer = m_timer.get(), period, firstDue, start, ticksRun] {
            *inTick = std::this_thread::get_id();
            // The timer skips the deadlines it has missed; the ticks of those periods run now.
            const auto sinceFirst = timer->Now() - start - firstDue;
            const long long passed = sinceFirst.count() < 0 ? 0 : static_cast<long long>(sinceFirst / period) + 1;
            const long long due = std::max(*ticksRun + 1, passed);
            while (*ticksRun < due && timer->IsRunning()) {
                ++*ticksRun;
                tick();
            }
            *inTick = std::thread::id{};
        });
}

std::chrono::milliseconds PlayTimer::FirstDue() const
{
    // The multimedia kind has no start delay: its first tick comes one period after the start.
    if (m_kind == kMultimedia) return std::chrono::milliseconds(m_interval);
    return std::chrono::milliseconds(m_startDelay);
}

void PlayTimer::Stop()
{
    // The timer itself is safe from any thread; a lock here would hold a tick
    // that stops its own run while another thread waits for that tick.
    if (m_timer) {
        m_timer->Stop();
    }
}

} // namespace qs
