/*
 * A configuration store built on a notifier listens for Context keys and keeps their values under
 * its own setting names. The tests publish texts and read the stored result, then check the
 * lifetimes of the two objects: either may be destroyed first, and the survivor must go on
 * working.
 */
#include "qscore/context/config.h"

#include <gtest/gtest.h>

#include <memory>

#include "qscleancore/notifier.h"
#include "testsupport/watchednotifier.h"

TEST(ConfigSubscription, ContextKeysAreWrittenBackAsSettings)
{
    qs::Notifier notifier;
    qs::Config config(&notifier);

    struct Case {
        const char* published;
        const char* key;
        const char* value;
        const char* stored;
    };
    // The rows share one store, so false has to overwrite the true before it. For the three
    // switches the exact text true counts as true, while True and 1 are stored as false. The
    // factor keeps its text.
    const Case cases[] = {
        {"Context.Snap", "Modes.Snap", "true", "true"},
        {"Context.Snap", "Modes.Snap", "false", "false"},
        {"Context.Snap", "Modes.Snap", "True", "false"},
        {"Context.ShowHandles", "Preferences.ShowHandles", "true", "true"},
        {"Context.DivisionsMatchNote", "Preferences.DivisionsMatchNote", "1", "false"},
        {"Context.DivisionFactor", "Preferences.DivisionFactor", "2.5", "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.published) + " " + c.value);
        notifier.Notify(std::string(c.published), std::string(c.value));
        EXPECT_EQ(config.GetString(c.key, "unset"), c.stored);
    }
}

TEST(ConfigSubscription, ValuesPublishedBeforeTheStoreAreApplied)
{
    qs::Notifier notifier;
    // Someone must listen for the notifier to remember the value.
    auto other = notifier.ConnectKey("Context.Snap", false, [](std::string) {});
    notifier.Notify(std::string("Context.Snap"), std::string("true"));

    // Created after the value was published, so the store must pick up what the notifier
    // remembers.
    qs::Config config(&notifier);
    EXPECT_EQ(config.GetTriBool("Modes.Snap", std::nullopt), true);
    other.disconnect();
}

TEST(ConfigSubscription, DestroyedStoreNoLongerListens)
{
    qs::test::WatchedNotifier notifier;
    {
        qs::Config config(&notifier);
        // One connection for each of the four Context keys in the table of the first test.
        EXPECT_EQ(notifier.Connected(), 4u);
    }
    EXPECT_EQ(notifier.Connected(), 0u);
    // A connection left behind would call into the destroyed store here.
    notifier.Notify(std::string("Context.Snap"), std::string("true"));
}

TEST(ConfigSubscription, StoreOutlivingItsNotifierKeepsWorking)
{
    // Held by pointer so that the notifier can be destroyed while the store, which was given its
    // address, lives on.
    auto notifierFirst = std::make_unique<qs::Notifier>();
    qs::Config outlives(notifierFirst.get());
    notifierFirst.reset();
    outlives.SetBool("Modes.Snap", true);
    EXPECT_EQ(outlives.GetTriBool("Modes.Snap", std::nullopt), true);
}
