// How closely the play timer keeps its deadlines: each iteration runs the
// timer for 50 ticks and reports how late the ticks came (mean and worst, in
// microseconds) and how far the last tick drifted from start + 50 periods.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/threadtimer.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_ThreadTimerLateness(benchmark::State& state)
{
    const auto period = std::chrono::milliseconds(state.range(0));
    constexpr int kTicks = 50;
    double meanLate = 0;
    double worstLate = 0;
    double drift = 0;
    for (auto _ : state) {
        std::vector<Clock::time_point> times;
        times.reserve(kTicks);
        std::mutex mutex;
        std::condition_variable done;
        platform::ThreadTimer timer;
        const auto start = Clock::now();
        timer.Start(period, [&] {
            std::lock_guard lock(mutex);
            times.push_back(Clock::now());
            if (times.size() == kTicks) {
                timer.Stop();
                done.notify_one();
            }
        });
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return times.size() == kTicks; });
        lock.unlock();
        timer.Stop();

        double sum = 0;
        double worst = 0;
        for (int i = 0; i < kTicks; ++i) {
            const auto late = std::chrono::duration<double, std::micro>(times[i] - (start + (i + 1) * period)).count();
            sum += late;
            worst = std::max(worst, late);
        }
        meanLate = sum / kTicks;
        worstLate = worst;
        drift = std::chrono::duration<double, std::micro>(times.back() - (start + kTicks * period)).count();
    }
    state.counters["mean_late_us"] = meanLate;
    state.counters["worst_late_us"] = worstLate;
    state.counters["drift_us"] = drift;
}
BENCHMARK(BM_ThreadTimerLateness)->Arg(1)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
