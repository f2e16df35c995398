#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/bandpool.h"

namespace platform {
namespace {

// Every band runs once, band 0 on the caller, the others each on a thread of
// its own where the pool has one, and all have finished when Run returns.
TEST(BandPool, RunsEveryBandOnceAndReturnsWhenAllHaveFinished)
{
    struct Case {
        int workers;
        int count;
        // Threads the bands ran on, the caller's included.
        std::size_t threads;
    };
    for (const Case c : {Case{0, 1, 1}, Case{0, 3, 1}, Case{3, 1, 1}, Case{3, 2, 2}, Case{3, 4, 4}, Case{2, 5, 3}}) {
        SCOPED_TRACE(testing::Message() << c.workers << " workers, " << c.count << " bands");
        BandPool pool(c.workers);
        EXPECT_EQ(pool.Workers(), c.workers);
        // Many runs in a row, as paints come: a worker must never miss one or run one twice.
        for (int run = 0; run < 50; ++run) {
            std::vector<int> ran(static_cast<std::size_t>(c.count), 0);
            std::vector<std::thread::id> on(static_cast<std::size_t>(c.count));
            pool.Run(c.count, [&](int band) {
                ++ran[static_cast<std::size_t>(band)];
                on[static_cast<std::size_t>(band)] = std::this_thread::get_id();
            });
            EXPECT_EQ(ran, std::vector<int>(static_cast<std::size_t>(c.count), 1));
            EXPECT_EQ(on[0], std::this_thread::get_id());
            EXPECT_EQ(std::set<std::thread::id>(on.begin(), on.end()).size(), c.threads);
        }
    }
}

// A band that throws does not leave the others running: the exception comes
// out of Run once every band is done, and the pool serves the next run.
TEST(BandPool, ABandsExceptionComesOutOfRunAfterEveryBandFinished)
{
    BandPool pool(3);
    for (const int throwing : {0, 2}) {
        std::atomic<int> finished{0};
        EXPECT_THROW(pool.Run(4,
                              [&](int band) {
                                  if (band == throwing) throw std::runtime_error("band failed");
                                  std::this_thread::yield();
                                  ++finished;
                              }),
                     std::runtime_error);
        EXPECT_EQ(finished, 3);
    }
    std::atomic<int> ran{0};
    pool.Run(4, [&](int) { ++ran; });
    EXPECT_EQ(ran, 4);
}

TEST(BandPool, ThreadsFollowTheMachineUnlessTheEnvironmentSaysOtherwise)
{
    const int hardware = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    const int paint = std::min(hardware, BandPool::kMostThreads);
    struct Case {
        const char* value;
        int machine;
        int paint;
    };
    for (const Case c : {Case{nullptr, hardware, paint}, Case{"1", 1, 1}, Case{"2", 2, 2},
                         Case{"16", 16, BandPool::kMostThreads}, Case{"0", hardware, paint},
                         Case{"-2", hardware, paint}, Case{"two", hardware, paint}, Case{"2x", hardware, paint}}) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "(unset)");
        if (c.value != nullptr) {
            setenv("QS_PAINT_THREADS", c.value, 1);
        } else {
            unsetenv("QS_PAINT_THREADS");
        }
        EXPECT_EQ(BandPool::MachineThreads(), c.machine);
        EXPECT_EQ(BandPool::ThreadsForPaint(), c.paint);
    }
    unsetenv("QS_PAINT_THREADS");
}

} // namespace
} // namespace platform
