// Recording with the play timer on its own thread and a keyboard playing on
// another: the input's thread only echoes and queues, and everything reaches
// the song on the test's thread, which stands for the window thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/threadtimer.h"
#include "recordingfixture.h"

namespace qs {
namespace {

using namespace std::chrono_literals;

class RecordingThreadsTest : public ::testing::Test, public test::RecordingFixture {
protected:
    RecordingThreadsTest() : test::RecordingFixture([] { return std::make_unique<platform::ThreadTimer>(); }) {}

    // Runs the window thread's posted calls until the condition holds or 5 s pass.
    bool RunPostedUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            posted.Run();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
};

TEST_F(RecordingThreadsTest, AKeyboardOnItsOwnThreadIsHeardAtOnceAndLandsWhole)
{
    SetFlags([](ControlFlags& flags) { flags.passThrough = true; });
    model->Record();
    ASSERT_TRUE(RunPostedUntil([this] { return model->IsRecording(); })) << "the first tick starts the input";

    constexpr int kNotes = 40;
    std::atomic<bool> played{false};
    std::thread keyboard([this, &played] {
        for (int i = 0; i < kNotes; ++i) {
            const auto key = static_cast<std::uint8_t>(48 + i % 24);
            Play(static_cast<std::uint32_t>(i * 250), {0x90, key, 100});
            Play(static_cast<std::uint32_t>(i * 250 + 125), {0x80, key, 0});
        }
        played = true;
    });
    ASSERT_TRUE(RunPostedUntil([&played] { return played.load(); }));
    keyboard.join();
    EXPECT_EQ(devices.Output(0)->Messages().size(), 2U * kNotes) << "every message is echoed";

    model->Stop();
    posted.RunAll();
    const auto contents = Contents();
    ASSERT_EQ(contents.size(), static_cast<std::size_t>(kNotes));
    EXPECT_EQ(contents.front(), "note 48 at 0 for 60 patch 65535");
    EXPECT_EQ(contents.back(), "note 63 at 4680 for 60 patch 65535");
    EXPECT_TRUE(kit.undoManager.IsEnabled());
}

} // namespace
} // namespace qs
