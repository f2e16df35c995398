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

    // Runs the window thread's posted calls until the condition holds; the
    // limit only bounds a hang.
    bool RunPostedUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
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

TEST_F(RecordingThreadsTest, ShownWhileRecordingTheNotesReachTheSongWhileTheKeyboardStillPlays)
{
    SetFlags([](ControlFlags& flags) { flags.showNotesWhileRecording = true; });
    model->Record();
    ASSERT_TRUE(RunPostedUntil([this] { return model->IsRecording(); }));

    constexpr int kNotes = 20;
    std::atomic<bool> finish{false};
    std::thread keyboard([this, &finish] {
        for (int i = 0; i < kNotes; ++i) {
            const auto key = static_cast<std::uint8_t>(60 + i % 12);
            Play(static_cast<std::uint32_t>(i * 250), {0x90, key, 100});
            Play(static_cast<std::uint32_t>(i * 250 + 125), {0x80, key, 0});
        }
        // The last note is held until the song has shown the others.
        Play(kNotes * 250, {0x90, 72, 100});
        while (!finish) std::this_thread::sleep_for(1ms);
        Play(kNotes * 250 + 125, {0x80, 72, 0});
    });
    EXPECT_TRUE(RunPostedUntil([this] { return Contents().size() == static_cast<std::size_t>(kNotes); }))
        << "every finished note is in the song while the keyboard is still held";
    finish = true;
    keyboard.join();
    posted.RunAll();
    model->Stop();
    posted.RunAll();
    const auto contents = Contents();
    ASSERT_EQ(contents.size(), static_cast<std::size_t>(kNotes + 1));
    EXPECT_EQ(contents.back(), "note 72 at 2400 for 60 patch 65535");
    EXPECT_TRUE(kit.undoManager.IsEnabled());
}

} // namespace
} // namespace qs
