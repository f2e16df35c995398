/*
 * Posts messages to handlers registered on a queue and checks what a later DispatchPending hands
 * over, in what order and how many it counts. Each test builds its own queue, and its handlers are
 * lambdas that record into locals by reference, so the results can be read once a dispatch
 * returns. Where the queue takes a wake callback, the callback only counts, and the test calls
 * DispatchPending itself in the place of an event loop.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "platform/messagequeue.h"
#include "platform/windowmessages.h"

namespace platform {
namespace {

TEST(MessageQueue, DeliversInPostingOrderAndDropsUnknownTargets)
{
    MessageQueue queue;
    std::vector<Message> seen;
    const auto frame = queue.Register([&](const Message& m) { seen.push_back(m); });

    EXPECT_TRUE(queue.PostMessage(frame, WM_USER + 0x34, 7, -1));
    EXPECT_TRUE(queue.PostMessage(frame, WM_USER + 0x32, 8, 0));
    EXPECT_FALSE(queue.PostMessage(frame + 100, WM_COMMAND, 1, 0));
    EXPECT_TRUE(seen.empty()) << "nothing is delivered before the queue is dispatched";

    EXPECT_EQ(queue.DispatchPending(), 2);
    EXPECT_EQ(seen, (std::vector<Message>{{frame, WM_USER + 0x34, 7, -1}, {frame, WM_USER + 0x32, 8, 0}}));
}

TEST(MessageQueue, MessagesPostedWhileDispatchingWaitForTheNextRound)
{
    MessageQueue queue;
    int delivered = 0;
    WindowHandle self{};
    self = queue.Register([&](const Message&) {
        ++delivered;
        queue.PostMessage(self, WM_USER, 0, 0);
    });
    queue.PostMessage(self, WM_USER, 0, 0);
    // The handler posts again on every delivery, so a dispatch that ran until the queue was empty
    // would never return. The message in delivery no longer counts as waiting, or its identical
    // successor would be folded away and the count below would be 0.
    EXPECT_EQ(queue.DispatchPending(), 1);
    EXPECT_EQ(queue.PendingCount(), 1u);
}

TEST(MessageQueue, AMessageAlreadyWaitingIsNotQueuedAgain)
{
    int wakes = 0;
    MessageQueue queue([&] { ++wakes; });
    std::vector<Message> seen;
    const auto frame = queue.Register([&](const Message& m) { seen.push_back(m); });
    const auto other = queue.Register([&](const Message& m) { seen.push_back(m); });

    // A peer repeating play faster than the window plays: one play waits.
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(queue.PostMessage(frame, WM_COMMAND, 322, 0));
        EXPECT_TRUE(queue.PostMessage(frame, WM_COMMAND, 327, 0));
    }
    // Another command, other parameters or another window are other messages.
    EXPECT_TRUE(queue.PostMessage(frame, WM_COMMAND, 322, 1));
    EXPECT_TRUE(queue.PostMessage(frame, WM_USER, 322, 0));
    EXPECT_TRUE(queue.PostMessage(other, WM_COMMAND, 322, 0));
    // The 2000 posts of the loop left two entries, and the three variants add one each.
    EXPECT_EQ(queue.PendingCount(), 5u);

    EXPECT_EQ(queue.DispatchPending(), 5);
    EXPECT_EQ(seen, (std::vector<Message>{{frame, WM_COMMAND, 322, 0},
                                          {frame, WM_COMMAND, 327, 0},
                                          {frame, WM_COMMAND, 322, 1},
                                          {frame, WM_USER, 322, 0},
                                          {other, WM_COMMAND, 322, 0}}));
    // Once delivered it waits no more: the next one is queued.
    EXPECT_TRUE(queue.PostMessage(frame, WM_COMMAND, 322, 0));
    EXPECT_EQ(queue.PendingCount(), 1u);
}

TEST(MessageQueue, WakesOnceForTheMessagesOfOneDispatch)
{
    // Under a flood of distinct commands a wake per message would pile up in
    // the event loop far faster than the window takes them.
    int wakes = 0;
    MessageQueue queue([&] { ++wakes; });
    WindowHandle frame = 0;
    bool postFromHandler = true;
    frame = queue.Register([&](const Message&) {
        if (std::exchange(postFromHandler, false)) queue.PostMessage(frame, WM_USER, 1, 0);
    });
    // The index makes each wParam different; equal messages would be folded into one and the
    // dispatch would not count 100.
    for (std::uintptr_t i = 0; i < 100; ++i) queue.PostMessage(frame, WM_COMMAND, i, 0);
    EXPECT_EQ(wakes, 1);
    // A message a handler posts waits for the next dispatch, which it wakes.
    EXPECT_EQ(queue.DispatchPending(), 100);
    EXPECT_EQ(wakes, 2);
    // The handler's message is still waiting and its wake already given, so this post joins it
    // without a third; the next dispatch takes both.
    queue.PostMessage(frame, WM_COMMAND, 0, 0);
    EXPECT_EQ(wakes, 2);
    EXPECT_EQ(queue.DispatchPending(), 2);
    queue.PostMessage(frame, WM_COMMAND, 0, 0);
    EXPECT_EQ(wakes, 3);
}

TEST(MessageQueue, ClosingAWindowDropsItsWaitingMessages)
{
    MessageQueue queue;
    int toClosed = 0;
    int toOther = 0;
    const auto closed = queue.Register([&](const Message&) { ++toClosed; });
    const auto other = queue.Register([&](const Message&) { ++toOther; });
    // The first message closes the window the second one is meant for.
    const auto closer = queue.Register([&](const Message&) { queue.Unregister(closed); });
    // The closer has to go first: the message for the closed window is already queued when its
    // handler goes, and is neither delivered nor counted, which leaves 2 of 3.
    queue.PostMessage(closer, WM_CLOSE, 0, 0);
    queue.PostMessage(closed, WM_USER, 0, 0);
    queue.PostMessage(other, WM_USER, 0, 0);
    EXPECT_EQ(queue.DispatchPending(), 2);
    EXPECT_EQ(toClosed, 0);
    EXPECT_EQ(toOther, 1);
}

TEST(MessageQueue, KeepsEachPostersOrderUnderConcurrentPosting)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 2000;
    std::atomic<int> wakes{0};
    MessageQueue queue([&] { ++wakes; });
    std::vector<std::vector<std::uintptr_t>> received(kThreads);
    // lParam names the poster and wParam the position in that poster's sequence, so no two
    // messages are equal and none is folded away. Only this thread dispatches, so received needs
    // no lock.
    const auto target =
        queue.Register([&](const Message& m) { received[static_cast<std::size_t>(m.lParam)].push_back(m.wParam); });

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) queue.PostMessage(target, WM_USER, static_cast<std::uintptr_t>(i), t);
        });
    // Dispatch while the posters are still busy, as the user-interface thread would.
    while (queue.PendingCount() > 0 || std::any_of(received.begin(), received.end(), [](auto& r) {
               // An empty queue alone does not end the loop, as a poster may just not have posted
               // its next message yet.
               return r.size() < static_cast<std::size_t>(kPerThread);
           }))
        queue.DispatchPending();
    for (auto& poster : posters) poster.join();

    EXPECT_GE(wakes.load(), 1);
    for (const auto& fromOne : received) {
        ASSERT_EQ(fromOne.size(), static_cast<std::size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i)
            EXPECT_EQ(fromOne[static_cast<std::size_t>(i)], static_cast<std::uintptr_t>(i));
    }
}

} // namespace
} // namespace platform
