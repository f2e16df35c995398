#include <gtest/gtest.h>

#include "qscore/context/userinteraction.h"
#include "testsupport/fakeosspecific.h"
#include "testsupport/logcapture.h"
#include "testsupport/scripteduserinteraction.h"

namespace qs::test {
namespace {

// A folder report is dropped; an error to show is shown and logged.
TEST(UserInteraction, ReportsAreDroppedAndErrorsShown)
{
    FakeOSSpecific os;
    ScriptedUserInteraction platform;
    UserInteraction user(os, platform);
    LogCapture log;

    user.ReportError("Unable to locate prototype file.");
    EXPECT_TRUE(platform.Prompts().empty());
    EXPECT_TRUE(log.Records().empty());

    user.ShowError("Unable to write to configuration file x.config");
    EXPECT_EQ(platform.Texts(), std::vector<std::string>{"Unable to write to configuration file x.config"});
    EXPECT_TRUE(log.Contains("Unable to write to configuration file x.config"));
}

} // namespace
} // namespace qs::test
