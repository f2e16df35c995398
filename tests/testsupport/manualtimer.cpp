/*
 * Runs a timer by hand: Fire moves the clock to each deadline and calls the tick on the caller's
 * thread. With a first due of 10 ms and a period of 5 ms, Fire(3) leaves the clock at 10, 15 and
 * then 20 ms past its start.
 */
#include "testsupport/manualtimer.h"

#include <utility>

namespace qs::test {

bool ManualTimer::Start(std::chrono::milliseconds firstDue, std::chrono::milliseconds period,
                        std::function<void()> tick)
{
    // A refused start changes nothing, so a timer already running keeps its tick and period.
    if (m_running || period.count() <= 0 || firstDue.count() < 0 || !tick) return false;
    m_period = period;
    m_firstDue = firstDue;
    m_firstFired = false;
    m_tick = std::move(tick);
    m_running = true;
    ++m_starts;
    return true;
}

int ManualTimer::Fire(int count)
{
    int fired = 0;
    // Checked before each tick, so a tick that calls Stop ends the loop early.
    while (fired < count && m_running) {
        // A copy, as the tick may restart the timer with another one.
        auto tick = m_tick;
        m_now += m_firstFired ? m_period : m_firstDue;
        // Set before the tick runs: a tick that restarts the timer clears it again, and the next
        // step is then the new first due.
        m_firstFired = true;
        tick();
        ++fired;
    }
    return fired;
}

} // namespace qs::test
