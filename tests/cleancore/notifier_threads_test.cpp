/*
 * Puts one notifier under load from three threads: two publish a fixed number of messages, one
 * with a text key and one with a point, while the test's own thread keeps adding subscriptions to
 * the same tables. Two subscribers connected before the threads start count what arrives, and
 * after both joins their counts must equal the number of publishes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "qscleancore/notifier.h"

namespace {

// Publishing from the play timer's and the MIDI input's threads while the
// user-interface thread subscribes must neither crash nor lose a publish.
TEST(NotifierThreads, PublishersAndASubscriberShareTheTables)
{
    constexpr int kPublishes = 2000;
    constexpr auto kCursor = static_cast<qs::MessageType>(1);
    qs::Notifier notifier;
    const qs::INotifier& publisher = notifier;

    std::atomic<int> ticks{0};
    std::atomic<int> points{0};
    std::atomic<int> lateCalls{0};
    notifier.ConnectKey("Play.Tick", false, [&](std::string) { ++ticks; });
    notifier.ConnectPoint(kCursor, [&](const geom::Point<int>&) { ++points; });

    std::atomic<bool> go{false};
    const auto waitForGo = [&] {
        while (!go) {
            std::this_thread::yield();
        }
    };
    std::thread timer([&] {
        waitForGo();
        for (int i = 0; i < kPublishes; ++i) {
            publisher.Notify("Play.Tick", std::to_string(i));
        }
    });
    std::thread input([&] {
        waitForGo();
        for (int i = 0; i < kPublishes; ++i) {
            publisher.Notify(kCursor, geom::Point<int>{i, i});
        }
    });
    std::vector<qs::INotifier::Connection> connections;
    // Both threads spin until this is set, which gives the publishes a chance to overlap the
    // subscribing below.
    go = true;
    for (int i = 0; i < 200; ++i) {
        connections.push_back(notifier.ConnectKey("Play.Tick", true, [&](std::string) { ++lateCalls; }));
        connections.push_back(
            notifier.ConnectKey("Other." + std::to_string(i), true, [&](std::string) { ++lateCalls; }));
        connections.push_back(notifier.ConnectPoint(kCursor, true, [&](const geom::Point<int>&) { ++lateCalls; }));
        connections.push_back(notifier.ConnectSignal(static_cast<qs::SignalType>(100 + i), [] {}));
    }
    timer.join();
    input.join();

    // How many publishes the later subscribers see depends on scheduling, so only the two early
    // counters have an exact value to meet.
    EXPECT_EQ(ticks, kPublishes);
    EXPECT_EQ(points, kPublishes);
}

} // namespace
