#include <gtest/gtest.h>

#include "qscore/context/userinteraction.h"
#include "testsupport/fakeosspecific.h"
#include "testsupport/logcapture.h"
#include "testsupport/scripteduserinteraction.h"

namespace qs::test {
namespace {

// A folder report is dropped; an error to show is shown with a warning sign
// and logged; a plain message carries no sign.
TEST(UserInteraction, ReportsAreDroppedErrorsShownAndMessagesPlain)
{
    FakeOSSpecific os;
    ScriptedUserInteraction screen;
    UserInteraction user(os, screen);
    LogCapture log;

    user.ReportError("Unable to locate prototype file.");
    EXPECT_TRUE(screen.Prompts().empty());
    EXPECT_TRUE(log.Records().empty());

    user.ShowError("Unable to write to configuration file x.config");
    EXPECT_EQ(screen.Texts(), std::vector<std::string>{"Unable to write to configuration file x.config"});
    EXPECT_TRUE(log.Contains("Unable to write to configuration file x.config"));

    user.ShowMessage("MIDI in device set to Keys.");
    ASSERT_EQ(screen.Prompts().size(), 2U);
    const auto& error = screen.Prompts()[0];
    const auto& message = screen.Prompts()[1];
    EXPECT_EQ(error.icon, platform::MessageIcon::Warning);
    EXPECT_EQ(message.text, "MIDI in device set to Keys.");
    EXPECT_EQ(message.caption, "Quillstave Vododava");
    EXPECT_EQ(message.icon, platform::MessageIcon::None);
    EXPECT_EQ(message.buttons, platform::MessageButtons::Ok);
}

} // namespace
} // namespace qs::test
