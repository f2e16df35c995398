// How closely the play timer keeps its deadlines: each iteration runs the
// timer for a number of ticks and reports how late the ticks came after their
// deadlines (mean, median, 99th percentile and worst, in microseconds), how
// many deadlines were skipped because a tick came more than a period late,
// and how far the last tick was from its deadline on the grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include "platform/threadtimer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> sorted, double fraction)
{
    std::sort(sorted.begin(), sorted.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

void BM_ThreadTimerLateness(benchmark::State& state)
{
    const auto period = std::chrono::milliseconds(state.range(0));
    const int ticks = static_cast<int>(state.range(1));
    std::vector<double> late;
    double drift = 0;
    double skipped = 0;
    for (auto _ : state) {
        std::vector<Clock::time_point> times;
        times.reserve(static_cast<std::size_t>(ticks));
        std::mutex mutex;
        std::condition_variable done;
        platform::ThreadTimer timer;
        const auto start = Clock::now();
        timer.Start(period, [&] {
            std::lock_guard lock(mutex);
            times.push_back(Clock::now());
            if (std::ssize(times) == ticks) {
                timer.Stop();
                done.notify_one();
            }
        });
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return std::ssize(times) == ticks; });
        lock.unlock();
        timer.Stop();

        // A tick serves the last deadline on the grid at or before it: the
        // timer never wakes early, and skips the deadlines it has missed.
        late.clear();
        long long deadline = 0;
        for (const auto time : times) {
            deadline = std::max(deadline + 1, static_cast<long long>((time - start) / period));
            late.push_back(std::chrono::duration<double, std::micro>(time - (start + deadline * period)).count());
        }
        skipped = static_cast<double>(deadline - ticks);
        drift = std::chrono::duration<double, std::micro>(times.back() - (start + deadline * period)).count();
    }
    state.counters["mean_late_us"] = std::accumulate(late.begin(), late.end(), 0.0) / static_cast<double>(late.size());
    state.counters["median_late_us"] = Percentile(late, 0.5);
    state.counters["p99_late_us"] = Percentile(late, 0.99);
    state.counters["worst_late_us"] = *std::max_element(late.begin(), late.end());
    state.counters["drift_us"] = drift;
    state.counters["skipped"] = skipped;
}
BENCHMARK(BM_ThreadTimerLateness)->Args({1, 500})->Args({20, 50})->Iterations(1)->Unit(benchmark::kMillisecond);

// How long Stop takes from another thread while the timer sleeps between
// ticks: it should not wait for the rest of a long period.
void BM_ThreadTimerStop(benchmark::State& state)
{
    const auto period = std::chrono::milliseconds(state.range(0));
    for (auto _ : state) {
        platform::ThreadTimer timer;
        timer.Start(period, [] {});
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto before = Clock::now();
        timer.Stop();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - before).count());
    }
}
BENCHMARK(BM_ThreadTimerStop)->Arg(20)->Arg(1000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
