#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/displayini.h"
#include "qscore/program/qscontext.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

// A context wired to a real notifier and settings store, recording every
// announcement of one key.
class ContextSetters : public ::testing::Test {
protected:
    ContextSetters()
    {
        context.KeepNotifier(&notifier);
        context.KeepConfig(config, {});
    }

    void Listen(const std::string& key)
    {
        auto heard = std::make_shared<std::vector<std::string>>();
        connections.emplace_back(
            notifier.ConnectKey(key, false, [heard](std::string value) { heard->push_back(std::move(value)); }));
        heardByKey.push_back(heard);
    }
    const std::vector<std::string>& Heard() const { return *heardByKey.back(); }

    Notifier notifier;
    std::shared_ptr<Config> config = std::make_shared<Config>(nullptr);
    QSContext context;
    std::vector<std::shared_ptr<std::vector<std::string>>> heardByKey;
    std::vector<boost::signals2::scoped_connection> connections;
};

struct AnnouncedCase {
    const char* key;
    std::function<void(IQSContext&)> change;
    const char* text;
};

TEST_F(ContextSetters, AnnounceOnlyARealChangeWithTheValueText)
{
    const AnnouncedCase cases[] = {
        {"Context.Snap", [](IQSContext& c) { c.SetSnap(Snap::Off); }, "false"},
        {"Context.DivisionsMatchNote", [](IQSContext& c) { c.SetDivisionsMatchNote(true); }, "true"},
        {"Context.AdjustNoteLengths", [](IQSContext& c) { c.SetAdjustNoteLengths(true); }, "true"},
        {"Context.PlayNoteWhenDragging", [](IQSContext& c) { c.SetPlayNoteWhenDragging(true); }, "true"},
        {"Context.ShowHandles", [](IQSContext& c) { c.SetShowHandles(true); }, "true"},
        {"Context.UseTriplets", [](IQSContext& c) { c.SetUseTriplets(true); }, "true"},
        {"Context.TicksPerDivision", [](IQSContext& c) { c.SetTicksPerDivision(120); }, "120"},
        {"Context.DivisionFactor", [](IQSContext& c) { c.SetDivisionFactor(2.5); }, "2.500000"},
        {"Zoom.Scale", [](IQSContext& c) { c.SetZoomScale(300.0, 100); }, "3.000000"},
    };
    for (const auto& test : cases) {
        Listen(test.key);
        test.change(context);
        test.change(context);
        EXPECT_EQ(Heard(), std::vector<std::string>{test.text}) << test.key;
    }
}

TEST_F(ContextSetters, SnapOnAnnouncesTrue)
{
    Listen("Context.Snap");
    context.SetSnap(Snap::Off);
    context.SetSnap(Snap::On);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"false", "true"}));
}

TEST_F(ContextSetters, SubscriberReadsTheNewValueBack)
{
    std::vector<bool> seen;
    connections.emplace_back(notifier.ConnectKey("Context.ShowHandles", false,
                                                 [&](std::string) { seen.push_back(context.GetShowHandles()); }));
    context.SetShowHandles(true);
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(ContextSetters, ADivisionIsAtLeastOneTick)
{
    context.SetTicksPerDivision(60);
    Listen("Context.TicksPerDivision");
    context.SetTicksPerDivision(0);
    context.SetTicksPerDivision(-60);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(context.GetTicksPerDivision(), 60);
}

TEST_F(ContextSetters, DivisionFactorIgnoresNotANumber)
{
    Listen("Context.DivisionFactor");
    context.SetDivisionFactor(std::nan(""));
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(context.GetDivisionFactor(), 1.0);
}

TEST_F(ContextSetters, ZoomScaleIsLimitedToTheDisplayRange)
{
    Listen("Zoom.Scale");
    context.SetZoomScale(std::nullopt, 1);
    EXPECT_EQ(context.GetZoomScale(), 1.0);

    context.SetZoomScale(5.0, 100); // 0.05, below the minimum of 10 %
    EXPECT_DOUBLE_EQ(context.GetZoomScale(), 0.1);
    context.SetZoomScale(1.0, 100); // also below: the same result announces nothing
    context.SetZoomScale(50.0, 1);  // above the maximum of 1000 %
    EXPECT_DOUBLE_EQ(context.GetZoomScale(), 10.0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"0.100000", "10.000000"}));
}

TEST_F(ContextSetters, ZoomScaleIgnoresAQuotientThatIsNoNumber)
{
    Listen("Zoom.Scale");
    context.SetZoomScale(2.0, 0);
    context.SetZoomScale(0.0, 0);
    context.SetZoomScale(std::nan(""), 1);
    EXPECT_EQ(context.GetZoomScale(), 1.0);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ContextSetters, LineGapAnnouncesTheToolPropertiesOnceAChange)
{
    int heard = 0;
    connections.emplace_back(notifier.ConnectProperty([&](PropertyType type) {
        EXPECT_EQ(type, PropertyType::ToolPropertiesChanged);
        ++heard;
    }));
    context.SetLineGap(100);
    context.SetLineGap(100);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(context.GetLineGap(), 100);
}

TEST_F(ContextSetters, StaveTitleSettingsAreWrittenToTheStoreOnlyWhenChanged)
{
    context.SetStaveTitlePosition(StaveTitlePosition::Above);
    EXPECT_EQ(config->GetString("Layout.StaveTitlePosition", "unset"), "unset");
    context.SetStaveTitlePosition(StaveTitlePosition::Left);
    EXPECT_EQ(config->GetString("Layout.StaveTitlePosition", "unset"), "Left");

    context.SetRepeatStaveTitlesEachPage(true);
    EXPECT_EQ(config->GetString("Layout.RepeatStaveTitlesEachPage", "unset"), "true");
}

TEST_F(ContextSetters, ShortTitleLengthSetsAndClears)
{
    const char* key = "Layout.LengthShortStaveTitles";
    context.SetShowFirstNCharsStaveTitleAfterPage1(0);
    EXPECT_EQ(config->GetString(key, "unset"), "unset");

    context.SetShowFirstNCharsStaveTitleAfterPage1(12);
    EXPECT_EQ(context.GetShowFirstNCharsStaveTitleAfterPage1(), std::optional<int>(12));
    EXPECT_EQ(config->GetInt(key, -1), 12);

    config->SetInt(key, 99); // a repeat of the same length writes nothing
    context.SetShowFirstNCharsStaveTitleAfterPage1(12);
    EXPECT_EQ(config->GetInt(key, -1), 99);

    context.SetShowFirstNCharsStaveTitleAfterPage1(0);
    EXPECT_FALSE(context.GetShowFirstNCharsStaveTitleAfterPage1().has_value());
    EXPECT_EQ(config->GetInt(key, -1), 0);
    EXPECT_EQ(context.Dump().at("showFirstNCharsStaveTitleAfterPage1"), "0");
}

TEST(QSContextWithStore, AnnouncedSettingsReachTheStore)
{
    test::TestContext wired;
    QSContext& context = wired.context;
    const auto& config = wired.config;

    context.SetSnap(Snap::Off);
    context.SetShowHandles(true);
    context.SetDivisionsMatchNote(true);
    context.SetDivisionFactor(2.5);

    EXPECT_EQ(config->GetString("Modes.Snap", ""), "false");
    EXPECT_EQ(config->GetString("Preferences.ShowHandles", ""), "true");
    EXPECT_EQ(config->GetString("Preferences.DivisionsMatchNote", ""), "true");
    EXPECT_EQ(config->GetString("Preferences.DivisionFactor", ""), "2.500000");
}

TEST_F(ContextSetters, PlayerStatusFollowsTheAnnouncements)
{
    context.ConnectPlayerStatus();
    notifier.Notify(PlayerStatus::Playing);
    EXPECT_EQ(context.GetPlayerStatus(), PlayerStatus::Playing);
    notifier.Notify(PlayerStatus::Paused);
    EXPECT_EQ(context.Dump().at("playerStatus"), "Paused");
}

struct CaptionCase {
    const char* path;
    const char* shown;
};

TEST(QSContextCaption, AppNameAndShortenedFileName)
{
    const CaptionCase cases[] = {
        {"", ""},
        {"abcdefghijklmnopqrstu.qsw", "abcdefghijklmnopqrstu.qsw"},  // 25 characters: whole
        {"abcdefghijklmnopqrstuv.qsw", "...efghijklmnopqrstuv.qsw"}, // 26 without separators
        {"/home/ann/music/scores/sonata.qsw", "/.../sonata.qsw"},
        {"home/ann/music/scores/sonata-in-g.qsw", "home/.../sonata-in-g.qsw"},
    };
    QSContext context;
    context.SetAppName("Quillstave Vododava");
    for (const auto& test : cases) {
        context.SetSongFileName(test.path);
        EXPECT_EQ(context.GetWindowCaption(),
                  std::string("Quillstave Vododava - Not For Resale Beta Version 4.0 - ") + test.shown)
            << test.path;
    }
    context.SetSongFileName("/home/ann/sonata.qsw");
    EXPECT_EQ(context.GetSongFileTitle(), "sonata.qsw");
}

} // namespace
} // namespace qs
