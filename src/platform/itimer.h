#pragma once

#include <chrono>
#include <functional>

namespace platform {

// A periodic timer. Ticks follow absolute deadlines (start + n * period), so
// a late tick does not push the later ones back; when ticks fall behind by
// more than a period the missed ones are skipped, not run in a burst.
class ITimer {
public:
    virtual ~ITimer() = default;

    // Starts ticking: the first tick firstDue after the start (0: at once),
    // then one every period. False when already running, the period is not
    // positive or firstDue is negative. The tick runs on the timer's own thread.
    virtual bool Start(std::chrono::milliseconds firstDue, std::chrono::milliseconds period,
                       std::function<void()> tick) = 0;
    // The first tick one period after the start.
    bool Start(std::chrono::milliseconds period, std::function<void()> tick)
    {
        return Start(period, period, std::move(tick));
    }
    // Stops the timer. From another thread it waits until a running tick has
    // returned (so it must not hold a lock the tick takes); from inside a tick
    // it only stops the ticks that would follow.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    // The clock its deadlines follow; a timer fired by hand keeps its own.
    [[nodiscard]] virtual std::chrono::steady_clock::time_point Now() const { return std::chrono::steady_clock::now(); }
};

} // namespace platform
