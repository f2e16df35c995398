/*
 * Exercises the publish and subscribe hub: Connect calls register callbacks under an enum, a pair
 * of enums, a text pattern or no key, and Notify runs those that fit before it returns. Points,
 * cursor locations and text values are also remembered per key, so a later subscriber can ask for
 * a replay of the last one. Publishing under an enum key without a subscription logs an error and
 * stores nothing, while an unmatched text key is passed over silently.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "qscleancore/notifier.h"
#include "testsupport/logcapture.h"

namespace {

using qs::ActionType;
using qs::MessageType;
using qs::ObjectType;
using qs::SignalType;

constexpr auto kCursor = static_cast<MessageType>(1);
constexpr auto kOtherCursor = static_cast<MessageType>(2);
// Compared with the logged text in full, so both spaces after "could" count.
constexpr const char* kNoNotifier = "could  not find notifier";

class NotifierTest : public testing::Test {
protected:
    qs::Notifier notifier;
    // Publishing goes through the const interface and subscribing through the concrete class, so
    // Notify must stay callable on a const reference.
    const qs::INotifier& publisher = notifier;
    std::vector<std::string> calls;

    // The callback copies the name because it outlives this call, and appends to calls, so one
    // vector shows the order across subscriptions.
    qs::INotifier::KeyFunction Record(const std::string& name)
    {
        return [this, name](std::string value) { calls.push_back(name + "=" + value); };
    }
};

TEST_F(NotifierTest, PublishWithoutSubscriptionIsLoggedAndChangesNothing)
{
    // The overload text is searched for in the function name of the log record, which ties each
    // record to the Notify that wrote it. Parameter types must therefore be spelled as that name
    // shows them.
    struct Case {
        const char* overload;
        std::function<void()> publish;
    };
    const std::vector<Case> cases{
        {"Notify(qs::SignalType)", [&] { publisher.Notify(SignalType::Repaint); }},
        {"Notify(qs::MessageType, const geom::Point<int>&)",
         [&] {
             publisher.Notify(kCursor, geom::Point<int>{1, 2});
         }},
        {"Notify(qs::MessageType, const qs::CursorLocation&)",
         [&] { publisher.Notify(kCursor, qs::CursorLocation{.tick = 5}); }},
        {"Notify(qs::ObjectType, qs::ActionType, qs::Tick)",
         [&] { publisher.Notify(ObjectType::Note, ActionType::Added, qs::Tick{240}); }},
        {"Notify(qs::ObjectType, qs::ActionType, const std::string&)",
         [&] { publisher.Notify(ObjectType::Note, ActionType::Added, std::string("x")); }},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the expected count at one; a shared one would add up
        // the earlier records.
        const qs::test::LogCapture capture;
        c.publish();
        const auto records = capture.Records();
        ASSERT_EQ(records.size(), 1u) << c.overload;
        EXPECT_EQ(records[0].severity, logger::error);
        EXPECT_EQ(records[0].message, kNoNotifier);
        EXPECT_NE(records[0].function.find(c.overload), std::string::npos) << records[0].function;
    }

    // Nothing was remembered for the missing keys.
    int replayed = 0;
    // Replay is requested, so a value kept from the failed publishes would call back at once and
    // raise the count.
    notifier.ConnectPoint(kCursor, true, [&](const geom::Point<int>&) { ++replayed; });
    notifier.ConnectCursorLocation(kCursor, true, [&](const qs::CursorLocation&) { ++replayed; });
    EXPECT_EQ(replayed, 0);

    // Once somebody listens, the same publish arrives and is not logged.
    const qs::test::LogCapture capture;
    int repaints = 0;
    notifier.ConnectSignal(SignalType::Repaint, [&] { ++repaints; });
    publisher.Notify(SignalType::Repaint);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(capture.Count(kNoNotifier), 0u);
}

TEST_F(NotifierTest, TextKeyWithoutSubscriptionIsIgnoredSilently)
{
    const qs::test::LogCapture capture;
    notifier.ConnectKey("Context.Snap", false, Record("snap"));
    publisher.Notify("Context.Tempo", "1");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(capture.Records().empty());
}

TEST_F(NotifierTest, PointIsRememberedEvenWithoutLiveSubscribers)
{
    auto first = notifier.ConnectPoint(kCursor, [](const geom::Point<int>&) {});
    // Disconnecting removes the callback but leaves the key known, so the two publishes below are
    // stored and nothing is logged.
    first.disconnect();
    const qs::test::LogCapture capture;
    publisher.Notify(kCursor, geom::Point<int>{3, 4});
    publisher.Notify(kCursor, geom::Point<int>{5, 6});
    EXPECT_TRUE(capture.Records().empty());

    std::vector<geom::Point<int>> seen;
    notifier.ConnectPoint(kCursor, false, [&](const geom::Point<int>& p) { seen.push_back(p); });
    EXPECT_TRUE(seen.empty());
    // The subscriber added just before is still connected and writes to the same vector, so a
    // single entry shows that the replay goes to the newcomer alone. It carries {5, 6}, as {3, 4}
    // was overwritten.
    notifier.ConnectPoint(kCursor, true, [&](const geom::Point<int>& p) { seen.push_back(p); });
    EXPECT_EQ(seen, (std::vector<geom::Point<int>>{{5, 6}}));
    // The last value belongs to its own key only.
    notifier.ConnectPoint(kOtherCursor, true, [&](const geom::Point<int>& p) { seen.push_back(p); });
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(NotifierTest, CursorLocationReplayIsAFullCopy)
{
    notifier.ConnectCursorLocation(kCursor, [](const qs::CursorLocation&) {});
    qs::CursorLocation location{.page = 2, .isDrum = true, .tick = 960, .staveName = "Piano", .displayPitch = 35};
    publisher.Notify(kCursor, location);
    // A stored reference or pointer to the caller's object would replay "changed" below.
    location.staveName = "changed";

    std::vector<qs::CursorLocation> seen;
    notifier.ConnectCursorLocation(kCursor, true, [&](const qs::CursorLocation& l) { seen.push_back(l); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0],
              (qs::CursorLocation{.page = 2, .isDrum = true, .tick = 960, .staveName = "Piano", .displayPitch = 35}));
}

TEST_F(NotifierTest, TextReplayGivesTheLastValueOfTheSameSubscriptionKey)
{
    notifier.ConnectKey("Context.Snap", false, Record("first"));
    publisher.Notify("Context.Snap", "false");
    publisher.Notify("Context.Snap", "true");
    // Replay sends "true" to the new callback only, so "first" isn't run again; Context.Tempo is a
    // different key and has nothing to replay.
    notifier.ConnectKey("Context.Snap", true, Record("late"));
    notifier.ConnectKey("Context.Tempo", true, Record("other"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first=false", "first=true", "late=true"}));
}

TEST_F(NotifierTest, EveryMatchingTextSubscriptionIsCalledInKeyOrder)
{
    // The bare dot in Play.Tick also matches the X in PlayXTick, while the escaped dot needs a
    // real one. Play.Tic matches none of the published keys, as the whole key must fit. In key
    // order the dotted one comes first, since '.' sorts before a backslash.
    notifier.ConnectKey("Play.Tick", false, Record("dotted"));
    notifier.ConnectKey("Play\\..*", false, Record("pattern"));
    notifier.ConnectKey("Play.Tic", false, Record("shorter"));
    publisher.Notify("Play.Tick", "1:1:0");
    publisher.Notify("PlayXTick", "2:1:0");
    publisher.Notify("Play.Stop", "");
    EXPECT_EQ(calls, (std::vector<std::string>{"dotted=1:1:0", "pattern=1:1:0", "dotted=2:1:0", "pattern="}));

    // Each subscription remembered what reached it, under its own key.
    calls.clear();
    notifier.ConnectKey("Play.Tick", true, Record("dotted"));
    notifier.ConnectKey("Play\\..*", true, Record("pattern"));
    notifier.ConnectKey("Play.Tic", true, Record("shorter"));
    // The pattern last received the empty text of Play.Stop, and an empty value is still replayed
    // rather than taken as absent. Play.Tic received nothing and stays quiet.
    EXPECT_EQ(calls, (std::vector<std::string>{"dotted=2:1:0", "pattern="}));
}

TEST_F(NotifierTest, SubscribersRunInConnectionOrderAndDisconnectedOnesAreSkipped)
{
    std::vector<int> order;
    notifier.ConnectSignal(SignalType::TracksChanged, [&] { order.push_back(1); });
    auto second = notifier.ConnectSignal(SignalType::TracksChanged, [&] { order.push_back(2); });
    notifier.ConnectSignal(SignalType::TracksChanged, [&] { order.push_back(3); });
    publisher.Notify(SignalType::TracksChanged);
    // The others keep their places: 1, 2, 3 in the first round, then 1, 3.
    second.disconnect();
    publisher.Notify(SignalType::TracksChanged);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 3}));
}

TEST_F(NotifierTest, UnkeyedAndPairKeyedSignalsPassTheirArgumentsOn)
{
    std::vector<std::string> seen;
    const auto note = [&](const std::string& s) { seen.push_back(s); };
    notifier.ConnectEvent(
        [&](qs::EventType e, int a, int b) { note(fmt::format("event {} {} {}", static_cast<int>(e), a, b)); });
    notifier.ConnectAction([&](ActionType a) { note(fmt::format("action {}", static_cast<int>(a))); });
    notifier.ConnectProperty([&](qs::PropertyType p) { note(fmt::format("property {}", static_cast<int>(p))); });
    notifier.ConnectProgress([&](qs::ProgressType p) { note(fmt::format("progress {}", static_cast<int>(p))); });
    notifier.ConnectPlayerStatus([&](qs::PlayerStatus s) { note(fmt::format("status {}", static_cast<int>(s))); });
    notifier.ConnectPersistable([&](ActionType a, const qs::IPersistable* o) {
        note(fmt::format("object {} {}", static_cast<int>(a), o == nullptr));
    });
    notifier.ConnectObjectTick(ObjectType::Note, ActionType::Deleted, [&](ObjectType t, ActionType a, qs::Tick tick) {
        note(fmt::format("tick {} {} {}", static_cast<int>(t), static_cast<int>(a), tick));
    });
    notifier.ConnectObjectText(ObjectType::Tempo, ActionType::Refresh,
                               [&](ObjectType t, ActionType a, const std::string& text) {
                                   note(fmt::format("text {} {} {}", static_cast<int>(t), static_cast<int>(a), text));
                               });

    publisher.Notify(qs::EventType::Stopped, 7, -1);
    publisher.Notify(ActionType::SelectionCleared);
    publisher.Notify(qs::PropertyType::ToolPropertiesChanged);
    publisher.Notify(static_cast<qs::ProgressType>(4));
    publisher.Notify(qs::PlayerStatus::Paused);
    // A null object is passed on to the subscriber as it is, which prints "true" for it.
    publisher.Notify(ActionType::Selected, static_cast<const qs::IPersistable*>(nullptr));
    publisher.Notify(ObjectType::Note, ActionType::Deleted, qs::Tick{480});
    publisher.Notify(ObjectType::Tempo, ActionType::Refresh, std::string("120"));
    // The numbers are the enumerators' underlying values, for instance Note 15 and Deleted 1, so
    // renumbering one of those used here breaks the comparison.
    EXPECT_EQ(seen, (std::vector<std::string>{"event 3 7 -1", "action 6", "property 0", "progress 4", "status 1",
                                              "object 3 true", "tick 15 1 480", "text 5 2 120"}));
}

TEST_F(NotifierTest, KeepsThePlayerStatusLastAnnouncedForSubscribersAndLaterAskers)
{
    EXPECT_EQ(notifier.GetPlayerStatus(), qs::PlayerStatus::Stopped);
    std::vector<qs::PlayerStatus> askedInSubscriber;
    // Asking from inside the callback shows that the status is stored before subscribers run;
    // stored afterwards, the first answer would be Stopped instead of Playing.
    notifier.ConnectPlayerStatus([&](qs::PlayerStatus) { askedInSubscriber.push_back(notifier.GetPlayerStatus()); });
    publisher.Notify(qs::PlayerStatus::Playing);
    publisher.Notify(qs::PlayerStatus::Paused);
    EXPECT_EQ(askedInSubscriber, (std::vector{qs::PlayerStatus::Playing, qs::PlayerStatus::Paused}));
    EXPECT_EQ(notifier.GetPlayerStatus(), qs::PlayerStatus::Paused);
}

TEST_F(NotifierTest, SubscriberExceptionReachesThePublisher)
{
    // Both A.Key and A\.Key fit the published key. The first throws, the exception ends the
    // emission before the second is run, and B.Key doesn't match, so calls stays empty.
    notifier.ConnectKey("A.Key", false, [](std::string) { throw std::runtime_error("subscriber failed"); });
    notifier.ConnectKey("B.Key", false, Record("later"));
    notifier.ConnectKey("A\\.Key", false, Record("never reached"));
    EXPECT_THROW(publisher.Notify("A.Key", "1"), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    notifier.ConnectKey("A.Key", true, Record("replay"));
    EXPECT_TRUE(calls.empty()); // the failed emission stored nothing

    // The notifier is still usable afterwards.
    publisher.Notify("B.Key", "2");
    EXPECT_EQ(calls, (std::vector<std::string>{"later=2"}));
}

TEST_F(NotifierTest, SubscriberMayConnectAndPublishDuringEmission)
{
    notifier.ConnectKey("Outer.Key", false, [&](std::string value) {
        // Adds a key while Notify is still busy with the outer one, then publishes again from
        // within; a lock that can't be re-entered or an iterator broken by the insertion would
        // fail here. The replay finds no value yet, so inner runs once.
        notifier.ConnectKey("Inner.Key", true, Record("inner"));
        publisher.Notify("Inner.Key", value);
    });
    publisher.Notify("Outer.Key", "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"inner=x"}));
}

TEST(Notifier, DestroyingItDisconnectsEverySubscription)
{
    auto notifier = std::make_unique<qs::Notifier>();
    auto keyed = notifier->ConnectSignal(SignalType::Repaint, [] {});
    auto unkeyed = notifier->ConnectAction([](ActionType) {});
    EXPECT_TRUE(keyed.connected());
    // The connection objects outlive the notifier and must report themselves cut, for the keyed
    // and the unkeyed signal alike.
    notifier.reset();
    EXPECT_FALSE(keyed.connected());
    EXPECT_FALSE(unkeyed.connected());
    // Disconnecting once more after the signal is gone has no effect.
    keyed.disconnect();
}

} // namespace
