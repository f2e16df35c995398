#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Long-lived worker threads that run the bands of one paint at the same time
// as the calling thread runs its own. The threads stay between runs, so what
// each keeps for itself (shaped texts, font engines) stays warm from one
// paint to the next. The caller waits in Run until every band is done; the
// bands may read what the caller lends them for that time and nothing else
// changes it meanwhile.
class BandPool {
public:
    // How many threads a paint in bands uses at most, the caller's included.
    static constexpr int kMostThreads = 4;

    // Starts `workers` threads (none for zero or less).
    explicit BandPool(int workers);
    // Stops and joins the threads; a run never outlives the pool.
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    [[nodiscard]] int Workers() const { return static_cast<int>(m_threads.size()); }

    // Runs band(0) to band(count - 1) and returns when all have finished: the
    // calling thread runs band 0 and whatever bands no worker takes, the
    // workers one band each. An exception thrown by a band is thrown again
    // here once every band has finished (the first one, if several throw).
    // Not to be called from inside a band, nor from two threads at once.
    void Run(int count, const std::function<void(int)>& band);

    // The threads this machine offers to work that shares nothing, the
    // caller's included: the hardware's threads, at least 1. The environment
    // variable QS_PAINT_THREADS, where set to a number from 1 up, takes the
    // place of the hardware's count (benches measure a smaller machine with
    // it).
    [[nodiscard]] static int MachineThreads();
    // The threads a paint in bands should use on this machine, the caller's
    // included: MachineThreads, at most kMostThreads.
    [[nodiscard]] static int ThreadsForPaint();

private:
    void Work(int index);
    // Runs the band, keeping the first exception; never throws.
    void RunBand(int index, const std::function<void(int)>& band);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    // Counts the runs, so that a worker knows a new one has begun.
    std::uint64_t m_generation{0};
    const std::function<void(int)>* m_band{nullptr};
    int m_count{0};
    int m_pending{0};
    bool m_stopping{false};
    std::exception_ptr m_error;
    std::vector<std::thread> m_threads;
};

} // namespace platform
