#pragma once

// A step's seconds on the clock, the seconds it ran on a processor, and the
// page faults it took, for the benchmarks that time single steps.

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

namespace qs::bench {

// The page faults this thread has taken so far: a step's first touch of
// fresh memory costs one per page, and unlike its seconds their count does
// not change with what else the machine is doing.
inline double PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

// The seconds this thread has run on a processor so far: on a busy machine
// a step waits for one as long again, which its seconds on the clock count
// and these do not.
inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The seconds the step took, those it ran, and the page faults it took.
struct StepTime {
    double wall;
    double cpu;
    double faults;
};

template <class Step>
StepTime Timed(Step&& step)
{
    const double faultsBefore = PageFaults();
    const double ranBefore = ThreadSeconds();
    const auto start = std::chrono::steady_clock::now();
    step();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            ThreadSeconds() - ranBefore, PageFaults() - faultsBefore};
}

inline void Report(benchmark::State& state, const std::string& name, const StepTime& time)
{
    state.counters[name + "_s"] = time.wall;
    state.counters[name + "_cpu"] = time.cpu;
    state.counters[name + "_faults"] = time.faults;
}

} // namespace qs::bench
