// One tick of a run: the clock moves by the interval, due messages go out and
// the reports fall due; and a real timer drives a whole run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/threadtimer.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/play/player.h"
#include "qscore/play/playobjects.h"
#include "qscore/play/playtimer.h"
#include "qscore/play/playtimertick.h"
#include "qscore/play/tracklisteventgrabber.h"
#include "qscore/play/windowsmidieventplayer.h"
#include "recordingeventplayer.h"
#include "testsupport/manualtimer.h"
#include "testsupport/memorymidioutput.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

using Texts = std::vector<std::string>;

// Fixture that moves the clock by hand: manualTimer->Fire(n) makes n ticks of 20 ms while the
// timer runs, and events keeps a text of each call made to it.
class PlayTimerTickTest : public ::testing::Test {
protected:
    PlayTimerTickTest()
    {
        kit.ShowSong();
        kit.context.EditSettings().SetCrotchetDuration(240);
        auto manual = std::make_unique<test::ManualTimer>();
        // The timer takes ownership of manual, so a raw pointer is kept for firing it. It is good
        // as long as timer lives.
        manualTimer = manual.get();
        timer = std::make_shared<PlayTimer>(0, true, 0, 20, 1, std::move(manual));
        // The timer is started before there is a run. No tick happens until a test calls Fire, so
        // Start can still set the player up first.
        EXPECT_TRUE(timer->Start([this] { PlayTimerTick(player, events.get(), timer.get()); }));
    }

    void Start(bool playSong = true, bool recording = false)
    {
        player->Start(&kit.context, std::make_shared<TrackListEventGrabber>(&kit.song->GetNoteList()), device, device,
                      20, 0, 0, nullptr, playSong, recording, nullptr);
    }
    Texts Calls(bool withTicks = false) const
    {
        Texts calls = events->Calls();
        if (!withTicks) {
            // Position reports come in between the other calls and would get into the comparisons,
            // so they are dropped unless asked for.
            std::erase_if(calls, [](const std::string& call) { return call.starts_with("tick"); });
        }
        return calls;
    }

    test::SongKit kit;
    std::shared_ptr<Stave> stave = kit.AddStave("Upper", 0, ClefType::Treble);
    std::shared_ptr<Track> track = kit.AddTrack({.channel = 0, .velocity = 100});
    std::shared_ptr<test::MemoryMidiOutput> device = std::make_shared<test::MemoryMidiOutput>();
    std::shared_ptr<test::RecordingEventPlayer> events = std::make_shared<test::RecordingEventPlayer>();
    std::shared_ptr<Player> player = std::make_shared<Player>(events);
    test::ManualTimer* manualTimer{nullptr};
    // Declared last, so it is destroyed first: its callback uses player and events.
    std::shared_ptr<PlayTimer> timer;
};

TEST_F(PlayTimerTickTest, DueMessagesGoOutAsTheClockPassesThem)
{
    kit.AddNote({.tick = 0, .pitch = 35, .duration = 240, .stave = stave, .track = track});
    Start();
    // The first tick takes the clock to 20 and sends the three entries due at 0.
    manualTimer->Fire(1);
    EXPECT_EQ(Calls(), (Texts{"short 0 c0 00 00", "short 0 b0 07 64", "short 0 90 3c 60"}));
    EXPECT_EQ(player->GetTime(), 20);
    events->Clear();
    manualTimer->Fire(23);
    EXPECT_EQ(Calls(), Texts{}) << "480 ms: the note-off is due at 500";
    // The 25th tick brings the clock to 25 * 20 = 500, and an entry due exactly then goes out in
    // that same tick.
    manualTimer->Fire(1);
    EXPECT_EQ(Calls(), (Texts{"short 500 80 3c 00", "stopped 0 0"})) << "the block is used up: the run ends";
    EXPECT_FALSE(manualTimer->IsRunning());
    EXPECT_TRUE(player->IsStopRequested());

    events->Clear();
    // The timer has stopped by now, so the tick is called directly. The report carries 11 where
    // the end of the block gave 0.
    PlayTimerTick(player, events.get(), timer.get());
    EXPECT_EQ(Calls(), (Texts{"stopped 11 0"})) << "every later tick asks for the stop again";
}

TEST_F(PlayTimerTickTest, PositionReportsComeEveryTenthTick)
{
    Start(false);
    // The 25 ticks hold two tens, at ticks 10 and 20. Without the song there is no block whose end
    // could stop the run sooner.
    manualTimer->Fire(25);
    EXPECT_EQ(std::ranges::count(Calls(true), "tick 0 0"), 2);
}

TEST_F(PlayTimerTickTest, AnEndTimeEndsARunWithTheTimesPacked)
{
    Start(false);
    player->SetEndTime(5000);
    // 250 ticks take the clock to 5000 exactly, which does not end the run; the next one, at 5020,
    // does. The report packs the end time above the lower 16 bits and the clock into them: 5000 *
    // 65536 + 5020 = 327685020.
    manualTimer->Fire(250);
    EXPECT_EQ(Calls(), Texts{});
    manualTimer->Fire(1);
    EXPECT_EQ(Calls(), (Texts{fmt::format("stopped 13 {}", (5000 << 16) | 5020)}));
}

TEST_F(PlayTimerTickTest, ARecordingStartsAfterItsCountIn)
{
    Start(false, true);
    player->SetRecordStartTime(2000);
    // Here too the limit itself is not enough: at 100 * 20 = 2000 nothing happens, at 2020 the
    // recording is asked for.
    manualTimer->Fire(100);
    EXPECT_EQ(Calls(), Texts{});
    manualTimer->Fire(1);
    EXPECT_EQ(Calls(), (Texts{"start recording"}));
    // The event player here only notes the call down, so the test marks the recording as started
    // itself.
    player->SetRecordingStarted(true);
    events->Clear();
    manualTimer->Fire(100);
    EXPECT_EQ(Calls(), Texts{}) << "without a record end time the recording goes on";
}

TEST_F(PlayTimerTickTest, ATickWithoutPlayerAsksForTheStop)
{
    // A null player is an accepted argument: the tick gives the same report as a tick after the
    // end of a run.
    PlayTimerTick(nullptr, events.get(), timer.get());
    EXPECT_EQ(Calls(), (Texts{"stopped 11 0"}));
}

// A real timer on its own thread plays a short song into the output, and a
// stop from another thread waits for the tick under way.
TEST(PlayTimerThreads, ARunPlaysThroughAndStopsItself)
{
    test::SongKit kit;
    kit.ShowSong();
    const auto stave = kit.AddStave("Upper", 0, ClefType::Treble);
    const auto track = kit.AddTrack({.channel = 3, .velocity = 90});
    kit.context.EditSettings().SetCrotchetDuration(240);
    for (int i = 0; i < 4; ++i) {
        // Notes of 24 ticks last 50 ms, so the four take 200 ms at a tick a millisecond.
        kit.AddNote({.tick = i * 24, .pitch = 35 + i, .duration = 24, .stave = stave, .track = track});
    }
    auto device = std::make_shared<test::MemoryMidiOutput>();
    auto events = std::make_shared<WindowsMidiEventPlayer>(nullptr);
    auto player = std::make_shared<Player>(events);
    player->Start(&kit.context, std::make_shared<TrackListEventGrabber>(&kit.song->GetNoteList()), device, device, 1, 0,
                  0, nullptr, true, false, nullptr);
    PlayObjects objects;
    auto timer = std::make_shared<PlayTimer>(0, true, 0, 1, 1, std::make_unique<platform::ThreadTimer>());
    objects.Set({timer, player, events});
    ASSERT_TRUE(timer->Start([&objects] { PlayTimerCallback(objects); }));
    // The limit only bounds a hang: a busy machine may take long to play it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!player->IsStopRequested() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Stop comes before Release: the callback reads objects by reference, so no tick may be under
    // way when they are let go. After the stop no tick can add to the device's messages either.
    timer->Stop();
    objects.Release();
    EXPECT_TRUE(player->IsStopRequested());
    const auto messages = device->Messages();
    // Program and volume of the track, four notes on and off.
    ASSERT_EQ(messages.size(), 10U);
    EXPECT_EQ(std::ranges::count_if(messages, [](const auto& m) { return (m.bytes[0] & 0xF0) == 0x80; }), 4);
    EXPECT_TRUE(std::ranges::is_sorted(messages, {}, &test::TimedMidiMessage::timeMs));
    player->Stop();
}

// The run's clock moves one interval a tick: a wake that comes several
// periods late runs the ticks of the periods it missed, so the run keeps time.
TEST(PlayTimerTest, ALateWakeRunsTheTicksOfThePeriodsItMissed)
{
    auto manual = std::make_unique<test::ManualTimer>();
    auto* fire = manual.get();
    PlayTimer timer(0, true, 0, 20, 1, std::move(manual));
    int ticks = 0;
    ASSERT_TRUE(timer.Start([&ticks] { ++ticks; }));
    fire->Fire(); // at once: no start delay
    EXPECT_EQ(ticks, 1);
    // The 60 ms waited and the 20 ms to the next wake make 80 ms, four periods of 20: 1 + 4 = 5
    // ticks.
    fire->Wait(std::chrono::milliseconds(60));
    fire->Fire(); // 80 ms
    EXPECT_EQ(ticks, 5) << "four periods were missed";
    fire->Fire();
    EXPECT_EQ(ticks, 6) << "a wake always ticks once";
    timer.Stop();
    EXPECT_EQ(fire->Fire(), 0);
}

// The timer-queue kind waits the start delay for its first tick (none by
// default); the multimedia kind has none and ticks first after one interval.
TEST(PlayTimerTest, TheFirstTickComesAfterTheStartDelayOrForTheMultimediaKindAfterAnInterval)
{
    struct Case {
        int kind;
        int startDelay;
        std::chrono::milliseconds firstDue;
    };
    for (const auto& [kind, startDelay, firstDue] :
         {Case{0, 0, std::chrono::milliseconds(0)}, Case{0, 150, std::chrono::milliseconds(150)},
          Case{1, 150, std::chrono::milliseconds(20)}}) {
        SCOPED_TRACE(::testing::Message() << "kind " << kind << ", delay " << startDelay);
        auto manual = std::make_unique<test::ManualTimer>();
        auto* fire = manual.get();
        PlayTimer timer(kind, true, startDelay, 20, 1, std::move(manual));
        int ticks = 0;
        ASSERT_TRUE(timer.Start([&ticks] { ++ticks; }));
        EXPECT_EQ(fire->FirstDue(), firstDue);
        EXPECT_EQ(fire->Period(), std::chrono::milliseconds(20));
        // Three wakes give three ticks. Were the 150 ms of delay counted as missed periods, 150 /
        // 20 would add seven more.
        fire->Fire(3);
        EXPECT_EQ(ticks, 3) << "the periods count from the first tick";
    }
}

} // namespace
} // namespace qs
