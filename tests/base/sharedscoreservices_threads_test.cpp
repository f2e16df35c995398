#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "qscore/base/sharedscoreservices.h"

namespace qs {
namespace {

// Threads take, copy and let go of the same few sets at once, as objects made
// and freed on the recording and file threads do: every holder keeps seeing
// the services it was made with, and a set that goes is never handed out.
TEST(SharedScoreServicesThreads, SetsTakenAndLetGoAtOnceStayTrue)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 4000;
    std::vector<std::shared_ptr<int>> owners{std::make_shared<int>(0), std::make_shared<int>(1)};
    std::vector<int> notifiers(2);
    const auto servicesFor = [&](std::size_t which) {
        return ScoreServices{std::shared_ptr<ISong>(owners[which % 2], nullptr),
                             reinterpret_cast<INotifier*>(&notifiers[which / 2 % 2]), nullptr};
    };
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                const auto which = static_cast<std::size_t>(round + t);
                std::vector<SharedScoreServices> held;
                held.emplace_back(servicesFor(which));
                held.emplace_back(held.front());
                held.emplace_back(servicesFor(which + 1));
                held[1] = held[2];
                const auto& expected = servicesFor(which + 1);
                if (held[1].Get().notifier != expected.notifier || held[1].Get().song.owner_before(expected.song) ||
                    expected.song.owner_before(held[1].Get().song)) {
                    ++wrong[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
}

} // namespace
} // namespace qs
