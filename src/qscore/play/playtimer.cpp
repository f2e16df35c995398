#include "qscore/play/playtimer.h"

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
    return m_timer->Start(std::chrono::milliseconds(m_interval), [inTick = m_tickThread, tick = std::move(tick)] {
        *inTick = std::this_thread::get_id();
        tick();
        *inTick = std::thread::id{};
    });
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
