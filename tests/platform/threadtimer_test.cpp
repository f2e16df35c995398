#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

#include "platform/threadtimer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Waits until the condition holds; the limit only guards against a hang.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::seconds limit = 30s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The policy a thread of this process gets when it asks for a low real-time
// priority: the real-time one where the system allows it, else the ordinary one.
int PolicyAThreadMayHave()
{
    int policy = SCHED_OTHER;
    std::thread([&] {
        sched_param parameter{};
        parameter.sched_priority = sched_get_priority_min(SCHED_FIFO);
        if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameter) == 0) policy = SCHED_FIFO;
    }).join();
    return policy;
}

TEST(ThreadTimer, TicksRunAheadOfOrdinaryThreadsWhereTheSystemAllows)
{
    ThreadTimer timer;
    std::atomic<int> policy{-1};
    ASSERT_TRUE(timer.Start(1ms, [&] {
        int own = 0;
        sched_param parameter{};
        pthread_getschedparam(pthread_self(), &own, &parameter);
        policy = own;
    }));
    ASSERT_TRUE(WaitFor([&] { return policy != -1; }));
    timer.Stop();
    EXPECT_EQ(policy, PolicyAThreadMayHave());
}

TEST(ThreadTimer, TicksUntilStoppedAndNotAfterStopReturns)
{
    ThreadTimer timer;
    std::atomic<int> ticks{0};
    ASSERT_TRUE(timer.Start(2ms, [&] { ++ticks; }));
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_FALSE(timer.Start(2ms, [] {})) << "a running timer does not start twice";
    ASSERT_TRUE(WaitFor([&] { return ticks >= 5; }));

    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    const int atStop = ticks;
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ticks, atStop);
}

TEST(ThreadTimer, RefusesAPeriodThatIsNotPositiveANegativeFirstDueOrAMissingTick)
{
    ThreadTimer timer;
    EXPECT_FALSE(timer.Start(0ms, [] {}));
    EXPECT_FALSE(timer.Start(5ms, {}));
    EXPECT_FALSE(timer.Start(-1ms, 5ms, [] {}));
    EXPECT_FALSE(timer.IsRunning());
}

// The first tick comes when it is due, not one period after the start: a
// timer due at once ticks at once, however long its period.
TEST(ThreadTimer, TheFirstTickComesAtItsOwnDueTime)
{
    ThreadTimer timer;
    std::atomic<int> ticks{0};
    ASSERT_TRUE(timer.Start(0ms, 1h, [&] { ++ticks; }));
    EXPECT_TRUE(WaitFor([&] { return ticks == 1; }));
    timer.Stop();
}

TEST(ThreadTimer, ATickCanStopItsOwnTimerAndTheTimerStartsAgain)
{
    ThreadTimer timer;
    std::atomic<int> ticks{0};
    ASSERT_TRUE(timer.Start(1ms, [&] {
        if (++ticks == 3) timer.Stop();
    }));
    ASSERT_TRUE(WaitFor([&] { return !timer.IsRunning(); }));
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ticks, 3);

    std::atomic<int> again{0};
    ASSERT_TRUE(timer.Start(1ms, [&] { ++again; }));
    EXPECT_TRUE(WaitFor([&] { return again >= 2; }));
}

TEST(ThreadTimer, StopWaitsForARunningTick)
{
    ThreadTimer timer;
    std::atomic<bool> inTick{false};
    std::atomic<bool> tickDone{false};
    ASSERT_TRUE(timer.Start(1ms, [&] {
        inTick = true;
        std::this_thread::sleep_for(30ms);
        tickDone = true;
    }));
    ASSERT_TRUE(WaitFor([&] { return inTick.load(); }));
    timer.Stop();
    EXPECT_TRUE(tickDone);
}

TEST(ThreadTimer, StopDoesNotWaitForTheRestOfALongPeriod)
{
    // Stopping a timer that sleeps towards a deadline a minute away must not
    // sleep on until then. The bound is loose: only a wait for the deadline fails it.
    ThreadTimer timer;
    ASSERT_TRUE(timer.Start(std::chrono::minutes(1), [] {}));
    std::this_thread::sleep_for(10ms);
    const auto before = std::chrono::steady_clock::now();
    timer.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 30s);
    EXPECT_FALSE(timer.IsRunning());
}

TEST(ThreadTimer, DestroyingARunningTimerEndsItsThread)
{
    std::atomic<int> ticks{0};
    {
        ThreadTimer timer;
        ASSERT_TRUE(timer.Start(1ms, [&] { ++ticks; }));
        ASSERT_TRUE(WaitFor([&] { return ticks >= 1; }));
    }
    const int atEnd = ticks;
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ticks, atEnd);
}

TEST(ThreadTimer, DeadlinesOverrunByASlowTickAreSkippedNotRunInABurst)
{
    // The first tick (due at 10 ms) lasts 55 ms. The next deadline on the grid
    // after it is 70 ms and the one after that 80 ms; run in a burst, the
    // missed ticks would all come at once, right after the slow one. Only lower
    // bounds are checked: a timer never wakes before its deadline.
    ThreadTimer timer;
    std::vector<std::chrono::steady_clock::time_point> times;
    std::mutex mutex;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(timer.Start(10ms, [&] {
        std::lock_guard lock(mutex);
        times.push_back(std::chrono::steady_clock::now());
        if (times.size() == 1) std::this_thread::sleep_for(55ms);
    }));
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(mutex);
        return times.size() >= 3;
    }));
    timer.Stop();
    std::lock_guard lock(mutex);
    EXPECT_GE(times[2] - start, 80ms);
}

} // namespace
} // namespace platform
