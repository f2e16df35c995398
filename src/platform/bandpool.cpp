/*
 * Runs numbered bands on waiting threads and on the calling thread. Run publishes the band, the
 * counts and a new generation under the mutex, wakes the workers, does its own share, then waits
 * until the pending count is zero. Work alternates between waiting for a generation it has not
 * seen and running one band through RunBand, which stores an exception for Run to rethrow.
 */
#include "platform/bandpool.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace platform {

BandPool::BandPool(int workers)
{
    m_threads.reserve(static_cast<std::size_t>(std::max(0, workers)));
    // Worker i takes band i + 1: band 0 is the caller's.
    for (int i = 0; i < workers; ++i) m_threads.emplace_back([this, i] { Work(i + 1); });
}

BandPool::~BandPool()
{
    {
        const std::scoped_lock lock(m_mutex);
        // Set under the lock, so that a worker between testing its condition and going to sleep
        // cannot miss the wake-up.
        m_stopping = true;
    }
    m_wake.notify_all();
    for (auto& thread : m_threads) thread.join();
}

void BandPool::RunBand(int index, const std::function<void(int)>& band)
{
    // An exception leaving a thread would end the process, and one leaving Run early could end the
    // life of the band while workers still use it.
    try {
        band(index);
    } catch (...) {
        const std::scoped_lock lock(m_mutex);
        if (!m_error) m_error = std::current_exception();
    }
}

void BandPool::Work(int index)
{
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(int)>* band = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
            if (m_stopping) return;
            seen = m_generation;
            // With a count of 2, workers 2 and 3 only note the generation and wait again;
            // m_pending does not include them. One that wakes after the run finds m_count 0, so it
            // never reads the null m_band.
            if (index >= m_count) continue;
            band = m_band;
        }
        RunBand(index, *band);
        bool last = false;
        {
            const std::scoped_lock lock(m_mutex);
            last = --m_pending == 0;
        }
        if (last) m_done.notify_one();
    }
}

void BandPool::Run(int count, const std::function<void(int)>& band)
{
    if (count <= 0) return;
    // With 6 bands and 3 workers, bands 1 to 3 are handed out and the caller runs 0, 4 and 5.
    const int handedOut = std::min(count - 1, Workers());
    if (handedOut > 0) {
        {
            const std::scoped_lock lock(m_mutex);
            m_band = &band;
            m_count = handedOut + 1;
            m_pending = handedOut;
            m_error = nullptr;
            ++m_generation;
        }
        m_wake.notify_all();
    }
    RunBand(0, band);
    for (int index = handedOut + 1; index < count; ++index) RunBand(index, band);
    std::exception_ptr error;
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_pending == 0; });
        m_band = nullptr;
        m_count = 0;
        error = std::exchange(m_error, nullptr);
    }
    if (error) std::rethrow_exception(error);
}

int BandPool::MachineThreads()
{
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    if (const char* set = std::getenv("QS_PAINT_THREADS"); set != nullptr) {
        const std::string_view text(set);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc{} && end == text.data() + text.size() && value >= 1) threads = value;
    }
    // hardware_concurrency may return 0 when the count is not known.
    return std::max(threads, 1);
}

int BandPool::ThreadsForPaint() { return std::min(MachineThreads(), kMostThreads); }

} // namespace platform
