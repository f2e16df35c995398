// Test notes sound straight on an output, outside any run, and the test
// metronome beats a bar of four.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/play/testnote.h"
#include "qscore/play/testnotetimer.h"
#include "testsupport/manualtimer.h"
#include "testsupport/memorymididevices.h"

namespace qs {
namespace {

using Bytes = std::vector<std::vector<std::uint8_t>>;

// Keeps only the bytes of each message, in the order of the output's list, so one literal can
// stand for a whole exchange.
Bytes SentBytes(const test::MemoryMidiOutput& output)
{
    Bytes bytes;
    for (const auto& message : output.Messages()) {
        bytes.push_back(message.bytes);
    }
    return bytes;
}

TEST(TestNoteTest, ANoteSetsItsChannelUpSoundsAndEnds)
{
    test::MemoryMidiDevices devices;
    int done = 0;
    EXPECT_TRUE(PlayTestNoteOnDevice(devices, 0, 17, 300, 60, 100, 0, [&done] { ++done; }));
    EXPECT_EQ(done, 1);
    // Channel 17 is 0x11, and its low four bits give the 1 in every status byte; patch 300 is
    // 0x12C, of which 0x2C is sent. The set-up messages must come before the note they apply to.
    EXPECT_EQ(SentBytes(*devices.Output(0)),
              (Bytes{{0xC1, 0x2C}, {0xB1, 7, 127}, {0xB1, 27, 127}, {0x91, 60, 100}, {0x81, 60, 0}}))
        << "channel 17 is channel 1, patch 300 its low byte";
}

TEST(TestNoteTest, AnOutputThatCannotOpenSendsNothingAndSaysSo)
{
    test::MemoryMidiDevices devices;
    int done = 0;
    EXPECT_FALSE(PlayTestNoteOnDevice(devices, 42, 0, 0, 60, 100, 0, [&done] { ++done; }));
    // The callback runs once on failure too, so a caller that waits for it is not left waiting.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(PlayTestNote(nullptr, 0, 0, 60, 100, 0));
}

TEST(TestNoteTest, TheTestMetronomeBeatsOneDownBeatToThreeUpBeats)
{
    test::MemoryMidiDevices devices;
    auto owned = std::make_unique<test::ManualTimer>();
    // The metronome takes ownership of the timer; this plain pointer stays usable only while the
    // metronome keeps it.
    test::ManualTimer* timer = owned.get();
    play::TestNoteTimer metronome(devices, std::move(owned));
    EXPECT_EQ(metronome.Stop(), 0) << "not running";
    EXPECT_EQ(metronome.Start(0, {.pitch = 50, .durationMs = 0}, {.pitch = 60, .durationMs = 0}), 0);
    // Still returns 0, but pitches 70 and 71 must not turn up below, and the timer's start count
    // stays at 1.
    EXPECT_EQ(metronome.Start(0, {.pitch = 70}, {.pitch = 71}), 0) << "running: the notes stay";
    EXPECT_EQ(timer->Period(), std::chrono::milliseconds(500));
    EXPECT_EQ(timer->FirstDue(), std::chrono::milliseconds(0)) << "the first click sounds at once";
    // Five beats cover one bar of four and the down beat of the next, which shows that the count
    // wraps.
    timer->Fire(5);
    std::vector<int> pitches;
    for (const auto& bytes : SentBytes(*devices.Output(0))) {
        // The mask strips the channel, leaving note-ons only; set-up messages and note-offs would
        // otherwise add entries that are not beats.
        if ((bytes[0] & 0xF0) == 0x90) {
            pitches.push_back(bytes[1]);
        }
    }
    EXPECT_EQ(pitches, (std::vector{50, 60, 60, 60, 50}));
    EXPECT_EQ(metronome.Stop(), 0);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(timer->StartCount(), 1);
}

} // namespace
} // namespace qs
