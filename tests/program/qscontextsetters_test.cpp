/*
 * Drives the setters a QSContext offers through its interfaces and checks their effects: the value
 * read back, the text a key's subscribers hear and the entry left in the settings store. A setter
 * given the value it already holds, or one it rejects, is expected to stay silent. In the fixture,
 * Listen has to come before the change it is to record, and Heard reads the record of the latest
 * Listen. The tests outside the fixture use a TestContext, where announced settings also reach the
 * store, or a bare QSContext for the window caption.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/displayini.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/iviewsettings.h"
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

    // Starts a new, empty record for the key. The callback shares ownership of it, so the record
    // stays where it is when heardByKey grows and moves its pointers.
    void Listen(const std::string& key)
    {
        auto heard = std::make_shared<std::vector<std::string>>();
        connections.emplace_back(
            notifier.ConnectKey(key, false, [heard](std::string value) { heard->push_back(std::move(value)); }));
        heardByKey.push_back(heard);
    }
    // Needs an earlier Listen: back() on an empty vector is undefined.
    const std::vector<std::string>& Heard() const { return *heardByKey.back(); }

    // Declared before the context, which is given its address, so that it is destroyed after it.
    Notifier notifier;
    std::shared_ptr<Config> config = std::make_shared<Config>(nullptr);
    QSContext context;
    std::vector<std::shared_ptr<std::vector<std::string>>> heardByKey;
    // Declared last and so destroyed first: the callbacks are disconnected before the records and
    // the notifier go.
    std::vector<boost::signals2::scoped_connection> connections;
};

struct AnnouncedCase {
    const char* key;
    std::function<void(IQSContext&)> change;
    // The one text expected for two equal changes; a double is written with six decimals, so 2.5
    // is heard as "2.500000".
    const char* text;
};

// Each case has to set something other than the starting value, or nothing would be heard. The
// zoom is given as a quotient: 300.0 over 100 is announced as "3.000000".
TEST_F(ContextSetters, AnnounceOnlyARealChangeWithTheValueText)
{
    const AnnouncedCase cases[] = {
        {"Context.Snap", [](IQSContext& c) { c.EditSettings().SetSnap(Snap::Off); }, "false"},
        {"Context.DivisionsMatchNote", [](IQSContext& c) { c.EditSettings().SetDivisionsMatchNote(true); }, "true"},
        {"Context.AdjustNoteLengths", [](IQSContext& c) { c.EditSettings().SetAdjustNoteLengths(true); }, "true"},
        {"Context.PlayNoteWhenDragging", [](IQSContext& c) { c.EditSettings().SetPlayNoteWhenDragging(true); }, "true"},
        {"Context.ShowHandles", [](IQSContext& c) { c.EditSettings().SetShowHandles(true); }, "true"},
        {"Context.UseTriplets", [](IQSContext& c) { c.EditSettings().SetUseTriplets(true); }, "true"},
        {"Context.TicksPerDivision", [](IQSContext& c) { c.EditSettings().SetTicksPerDivision(120); }, "120"},
        {"Context.DivisionFactor", [](IQSContext& c) { c.EditSettings().SetDivisionFactor(2.5); }, "2.500000"},
        {"Zoom.Scale", [](IQSContext& c) { c.ViewSettings().SetZoomScale(300.0, 100); }, "3.000000"},
    };
    for (const auto& test : cases) {
        Listen(test.key);
        test.change(context);
        // The second call sets the value already held; a setter that announced without comparing
        // would leave two texts in the record.
        test.change(context);
        EXPECT_EQ(Heard(), std::vector<std::string>{test.text}) << test.key;
    }
}

TEST_F(ContextSetters, SnapOnAnnouncesTrue)
{
    Listen("Context.Snap");
    // Snap is on at the start, so it has to go off first for switching it on to count as a change.
    context.EditSettings().SetSnap(Snap::Off);
    context.EditSettings().SetSnap(Snap::On);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"false", "true"}));
}

TEST_F(ContextSetters, SubscriberReadsTheNewValueBack)
{
    // Filled while the setter is still running: a setter that announced before storing the value
    // would put false here.
    std::vector<bool> seen;
    connections.emplace_back(notifier.ConnectKey(
        "Context.ShowHandles", false, [&](std::string) { seen.push_back(context.EditSettings().GetShowHandles()); }));
    context.EditSettings().SetShowHandles(true);
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(ContextSetters, ADivisionIsAtLeastOneTick)
{
    // Set before listening, so that its own announcement stays out of the record. The 0 and -60
    // that follow are refused, not raised to 1: the division stays at 60.
    context.EditSettings().SetTicksPerDivision(60);
    Listen("Context.TicksPerDivision");
    context.EditSettings().SetTicksPerDivision(0);
    context.EditSettings().SetTicksPerDivision(-60);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(context.EditSettings().GetTicksPerDivision(), 60);
}

TEST_F(ContextSetters, DivisionFactorIgnoresNotANumber)
{
    Listen("Context.DivisionFactor");
    // NaN compares unequal to everything, itself included, so a check for a changed value alone
    // would let it through.
    context.EditSettings().SetDivisionFactor(std::nan(""));
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(context.EditSettings().GetDivisionFactor(), 1.0);
}

TEST_F(ContextSetters, ZoomScaleIsLimitedToTheDisplayRange)
{
    Listen("Zoom.Scale");
    // Without a value the scale stays at its starting 1.0, and the record checked at the end shows
    // that nothing was announced.
    context.ViewSettings().SetZoomScale(std::nullopt, 1);
    EXPECT_EQ(context.ViewSettings().GetZoomScale(), 1.0);

    context.ViewSettings().SetZoomScale(5.0, 100); // 0.05, below the minimum of 10 %
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), 0.1);
    context.ViewSettings().SetZoomScale(1.0, 100); // also below: the same result announces nothing
    context.ViewSettings().SetZoomScale(50.0, 1);  // above the maximum of 1000 %
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), 10.0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"0.100000", "10.000000"}));
}

TEST_F(ContextSetters, ZoomScaleIgnoresAQuotientThatIsNoNumber)
{
    Listen("Zoom.Scale");
    // In floating point 2.0 over 0 is infinite and 0.0 over 0 is NaN. The infinite one is ignored
    // too, not limited to the maximum of 10.0.
    context.ViewSettings().SetZoomScale(2.0, 0);
    context.ViewSettings().SetZoomScale(0.0, 0);
    context.ViewSettings().SetZoomScale(std::nan(""), 1);
    EXPECT_EQ(context.ViewSettings().GetZoomScale(), 1.0);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ContextSetters, LineGapAnnouncesTheToolPropertiesOnceAChange)
{
    int heard = 0;
    // This callback is not tied to a key, so a property of another type announced during the test
    // would fail the check inside it.
    connections.emplace_back(notifier.ConnectProperty([&](PropertyType type) {
        EXPECT_EQ(type, PropertyType::ToolPropertiesChanged);
        ++heard;
    }));
    context.PageGeometry().SetLineGap(100);
    context.PageGeometry().SetLineGap(100);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(context.PageGeometry().GetLineGap(), 100);
}

TEST_F(ContextSetters, StaveTitleSettingsAreWrittenToTheStoreOnlyWhenChanged)
{
    // Above is the position already held, so the key is never written and the fallback "unset"
    // comes back.
    context.PageGeometry().SetStaveTitlePosition(StaveTitlePosition::Above);
    EXPECT_EQ(config->GetString("Layout.StaveTitlePosition", "unset"), "unset");
    context.PageGeometry().SetStaveTitlePosition(StaveTitlePosition::Left);
    EXPECT_EQ(config->GetString("Layout.StaveTitlePosition", "unset"), "Left");

    context.PageGeometry().SetRepeatStaveTitlesEachPage(true);
    EXPECT_EQ(config->GetString("Layout.RepeatStaveTitlesEachPage", "unset"), "true");
}

// A length of 0 stands for no limit: it reads back as an empty optional but is stored and dumped
// as 0.
TEST_F(ContextSetters, ShortTitleLengthSetsAndClears)
{
    const char* key = "Layout.LengthShortStaveTitles";
    context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(0);
    EXPECT_EQ(config->GetString(key, "unset"), "unset");

    context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(12);
    EXPECT_EQ(context.PageGeometry().GetShowFirstNCharsStaveTitleAfterPage1(), std::optional<int>(12));
    EXPECT_EQ(config->GetInt(key, -1), 12);

    // The 99 is put in the store without the context knowing; had the setter written again, 12
    // would be back.
    config->SetInt(key, 99); // a repeat of the same length writes nothing
    context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(12);
    EXPECT_EQ(config->GetInt(key, -1), 99);

    context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(0);
    EXPECT_FALSE(context.PageGeometry().GetShowFirstNCharsStaveTitleAfterPage1().has_value());
    // Clearing writes a 0 and does not leave the key absent, which would give the fallback -1.
    EXPECT_EQ(config->GetInt(key, -1), 0);
    EXPECT_EQ(context.Services().Dump().at("showFirstNCharsStaveTitleAfterPage1"), "0");
}

TEST(QSContextWithStore, AnnouncedSettingsReachTheStore)
{
    test::TestContext wired;
    QSContext& context = wired.context;
    const auto& config = wired.config;

    // The store uses other keys than the announcements: Context.Snap is kept as Modes.Snap, the
    // other three under Preferences, with the same text as announced.
    context.EditSettings().SetSnap(Snap::Off);
    context.EditSettings().SetShowHandles(true);
    context.EditSettings().SetDivisionsMatchNote(true);
    context.EditSettings().SetDivisionFactor(2.5);

    EXPECT_EQ(config->GetString("Modes.Snap", ""), "false");
    EXPECT_EQ(config->GetString("Preferences.ShowHandles", ""), "true");
    EXPECT_EQ(config->GetString("Preferences.DivisionsMatchNote", ""), "true");
    EXPECT_EQ(config->GetString("Preferences.DivisionFactor", ""), "2.500000");
}

TEST_F(ContextSetters, PlayerStatusFollowsTheAnnouncements)
{
    // No setter is called here: the context learns the status from the notifier it was given in
    // the fixture's constructor.
    notifier.Notify(PlayerStatus::Playing);
    EXPECT_EQ(context.Services().GetPlayerStatus(), PlayerStatus::Playing);
    notifier.Notify(PlayerStatus::Paused);
    EXPECT_EQ(context.Services().Dump().at("playerStatus"), "Paused");
}

struct CaptionCase {
    const char* path;
    const char* shown;
};

TEST(QSContextCaption, AppNameAndShortenedFileName)
{
    // Up to 25 characters are shown whole. A longer name without separators keeps its last 22
    // after "...", 25 in all; a longer path keeps what stands before its first separator, then
    // "/.../" and the file name.
    const CaptionCase cases[] = {
        {"", ""},
        {"abcdefghijklmnopqrstu.qsw", "abcdefghijklmnopqrstu.qsw"},  // 25 characters: whole
        {"abcdefghijklmnopqrstuv.qsw", "...efghijklmnopqrstuv.qsw"}, // 26 without separators
        {"/home/ann/music/scores/sonata.qsw", "/.../sonata.qsw"},
        {"home/ann/music/scores/sonata-in-g.qsw", "home/.../sonata-in-g.qsw"},
    };
    QSContext context;
    context.SongTexts().SetAppName("Quillstave Vododava");
    for (const auto& test : cases) {
        context.SongTexts().SetSongFileName(test.path);
        EXPECT_EQ(context.SongTexts().GetWindowCaption(),
                  std::string("Quillstave Vododava - Not For Resale Beta Version 4.0 - ") + test.shown)
            << test.path;
    }
    // At 20 characters the caption would show this path whole, yet the title still drops the
    // folders.
    context.SongTexts().SetSongFileName("/home/ann/sonata.qsw");
    EXPECT_EQ(context.SongTexts().GetSongFileTitle(), "sonata.qsw");
}

} // namespace
} // namespace qs
