#pragma once

#include "platform/itimer.h"

namespace qs::test {

// A timer that ticks only when a test says so, on the test's own thread.
class ManualTimer : public platform::ITimer {
public:
    using platform::ITimer::Start;
    bool Start(std::chrono::milliseconds firstDue, std::chrono::milliseconds period,
               std::function<void()> tick) override;
    void Stop() override { m_running = false; }
    bool IsRunning() const override { return m_running; }
    // Moves to each tick's deadline as it is fired (the first due, then one
    // period a tick), so a slow machine never seems to have missed one.
    std::chrono::steady_clock::time_point Now() const override { return m_now; }
    // Moves the clock on with no tick, as when a wake comes late.
    void Wait(std::chrono::milliseconds late) { m_now += late; }

    // Runs up to count ticks, fewer when a tick stops the timer; returns how many ran.
    int Fire(int count = 1);
    std::chrono::milliseconds Period() const { return m_period; }
    std::chrono::milliseconds FirstDue() const { return m_firstDue; }
    int StartCount() const { return m_starts; }

private:
    std::function<void()> m_tick;
    std::chrono::milliseconds m_period{};
    std::chrono::milliseconds m_firstDue{};
    bool m_firstFired{false};
    bool m_running{false};
    std::chrono::steady_clock::time_point m_now{};
    int m_starts{0};
};

} // namespace qs::test
