// The ends of the play chain: the devices with the reports, and the trace
// file beside them when the debug settings ask for it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/eventtype.h"
#include "qscore/context/config.h"
#include "qscore/context/iconfig.h"
#include "qscore/play/imidieventplayer.h"
#include "qscore/play/makemidieventplayer.h"
#include "qscore/play/windowsmidieventplayer.h"
#include "testsupport/memorymidioutput.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

// A file that can't be opened gives an empty text, so a missing trace shows up as a failed search
// in it.
std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MidiEventPlayers, MessagesReachTheDeviceAndReportsTheNotifier)
{
    test::TestContext env;
    std::vector<std::tuple<int, int, int>> reports;
    // The event type is kept as a number so that a whole report can be compared as one tuple of
    // ints.
    auto connection = env.notifier.ConnectEvent(
        [&reports](EventType type, int a, int b) { reports.emplace_back(static_cast<int>(type), a, b); });
    test::TempFolder folder;
    // The file name is set without the switch that turns the trace on: a name alone must not
    // create the file.
    env.config->SetString("Debug.SavePlayerToFileName", (folder / "trace.txt").string());
    const auto player = MakeMidiEventPlayer(*env.config, &env.notifier);
    test::MemoryMidiOutput device;
    // The message is packed with its status in the lowest byte, so the device gets 0x90, 0x3C,
    // 0x64 in that order.
    player->SendShortMessage(1500, &device, 0x643C90, "");
    player->NotifyTick(0, 0);
    player->NotifyStartRecording();
    player->NotifyStopped(13, 7);
    ASSERT_EQ(device.Messages().size(), 1U);
    EXPECT_EQ(device.Messages()[0].bytes, (std::vector<std::uint8_t>{0x90, 0x3C, 0x64}));
    // The tick and the start of recording are reported with zeros, while the two numbers given to
    // NotifyStopped come through unchanged.
    EXPECT_EQ(reports, (std::vector<std::tuple<int, int, int>>{{1, 0, 0}, {2, 0, 0}, {3, 13, 7}}));
    EXPECT_FALSE(std::filesystem::exists(folder / "trace.txt")) << "no trace unless asked for";

    WindowsMidiEventPlayer silent(nullptr);
    silent.NotifyStopped(11, 0);
    EXPECT_EQ(reports.size(), 3U) << "without a notifier the reports go nowhere";
    // A result other than 0 tells the caller that the message failed.
    EXPECT_NE(silent.SendShortMessage(0, nullptr, 0x90, ""), 0) << "no device: nothing sent";
}

TEST(MidiEventPlayers, TheDebugSettingsAddATraceBesideTheDevice)
{
    test::TestContext env;
    test::TempFolder folder;
    env.config->SetBool("Debug.SavePlayerToFile", true);
    env.config->SetString("Debug.SavePlayerToFileName", (folder / "trace.txt").string());
    test::MemoryMidiOutput device;
    {
        // The player is destroyed at the end of this block, before the trace is read, so the test
        // doesn't depend on lines being written out while the player lives.
        const auto player = MakeMidiEventPlayer(*env.config, &env.notifier);
        player->SendShortMessage(1500, &device, 0x643C90, "");
        const std::vector<std::uint8_t> sysEx{0xF0, 0x7E, 0xF7};
        player->SendLongMessage(2000, &device, sysEx);
    }
    // The trace is an addition: both the short and the long message still reach the device.
    EXPECT_EQ(device.Messages().size(), 2U);
    const std::string trace = FileText(folder / "trace.txt");
    // The time is padded to a fixed width, so the spaces are part of the text looked for.
    EXPECT_NE(trace.find("time     1500 data"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" note on"), std::string::npos) << trace;
    EXPECT_NE(trace.find("data length3 sysex"), std::string::npos) << trace;
}

} // namespace
} // namespace qs
