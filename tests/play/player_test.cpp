// The player builds a run's block from the song and the metronome, and sends
// the note-offs still pending when the run stops or pauses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakemidievent.h"
#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/play/metronome.h"
#include "qscore/play/playblock.h"
#include "qscore/play/player.h"
#include "qscore/play/tracklisteventgrabber.h"
#include "recordingeventplayer.h"
#include "testsupport/memorymidioutput.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

using Texts = std::vector<std::string>;

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest()
    {
        kit.ShowSong();
        kit.context.EditSettings().SetCrotchetDuration(240);
    }

    void Start(Tick from = 0, Tick to = 0, play::Metronome* metronome = nullptr, bool playSong = true)
    {
        player.Start(&kit.context, std::make_shared<TrackListEventGrabber>(&kit.song->GetNoteList()), playDevice,
                     metronomeDevice, 20, from, to, nullptr, playSong, false, metronome);
    }
    // The block as "time device:packed message" or "time device:sysex n bytes".
    Texts Block()
    {
        Texts texts;
        const PlayBlock* block = player.GetBlock();
        if (block == nullptr) {
            return texts;
        }
        for (const auto& entry : block->GetEntries()) {
            const char* device = entry.device == playDevice.get()        ? "p"
                                 : entry.device == metronomeDevice.get() ? "m"
                                                                         : "?";
            texts.push_back(entry.buffer ? fmt::format("{}{}:sysex {}", entry.time, device, entry.buffer->bytes.size())
                                         : fmt::format("{}{}:{:06x}", entry.time, device, entry.message));
        }
        return texts;
    }
    std::shared_ptr<Note> AddNote(Tick tick, NotePitch pitch = 35)
    {
        return kit.AddNote({.tick = tick, .pitch = pitch, .duration = 240, .stave = stave, .track = track});
    }

    test::SongKit kit;
    std::shared_ptr<Stave> stave = kit.AddStave("Upper", 0, ClefType::Treble);
    std::shared_ptr<Track> track = kit.AddTrack({.channel = 1, .velocity = 100});
    std::shared_ptr<test::MemoryMidiOutput> playDevice = std::make_shared<test::MemoryMidiOutput>();
    std::shared_ptr<test::MemoryMidiOutput> metronomeDevice = std::make_shared<test::MemoryMidiOutput>();
    std::shared_ptr<test::RecordingEventPlayer> events = std::make_shared<test::RecordingEventPlayer>();
    Player player{events};
};

TEST_F(PlayerTest, TheBlockOpensTheTracksThenPlaysTheRangeInTimeOrder)
{
    AddNote(0);
    AddNote(480, 36);
    Start(240);
    // 500 ms a crotchet, counted from the start tick.
    EXPECT_EQ(Block(), (Texts{"0p:0000c1", "0p:6407b1", "500p:6407b1", "500p:603e91", "1000p:003e81"}));
    EXPECT_EQ(player.GetStartTick(), 240);
    EXPECT_EQ(player.GetBlock()->GetCursor(), 0U);

    const PlayBlock* first = player.GetBlock();
    Start(0);
    EXPECT_EQ(player.GetBlock(), first) << "a player already set up keeps its run";
    EXPECT_EQ(player.GetStartTick(), 240);
}

TEST_F(PlayerTest, ClicksGoToTheMetronomeDeviceAfterTheSongsEventsOfTheirTick)
{
    AddNote(0);
    play::Metronome metronome(&kit.context);
    metronome.Setup(false);
    Start(0, 240, &metronome);
    EXPECT_EQ(Block(), (Texts{"0p:0000c1", "0p:6407b1", "0p:6407b1", "0p:603c91", "0m:3c3290", "20m:003280",
                              "500p:003c81", "500m:283c90", "510m:003c80"}));
}

TEST_F(PlayerTest, SystemExclusiveBecomesABufferWhateverItsLength)
{
    (void)test::AddFakeMidiEvent(
        kit.Services(),
        {.type = ObjectType::SysEx, .status = 0xF0, .data = {0x7E, 0x01, 0xF7}, .track = track, .stave = stave});
    Start();
    EXPECT_EQ(Block(), (Texts{"0p:0000c1", "0p:6407b1", "0p:sysex 4"}));
}

TEST_F(PlayerTest, UpdateBoundsAreTheSettingsScaledUp)
{
    Start();
    EXPECT_EQ(player.GetMaxUpdateTime(), 32767LL * 32767);
    EXPECT_EQ(player.GetMaxUpdateBeat(), 32767LL * 32767);
    player.Stop();
    kit.config->SetInt("Play.MaxUpdateTime", 1);
    kit.config->SetInt("Play.MaxUpdateBeat", 100000);
    Start();
    EXPECT_EQ(player.GetMaxUpdateTime(), 32767);
    EXPECT_EQ(player.GetMaxUpdateBeat(), 100000LL * 32767) << "no overflow";
}

TEST_F(PlayerTest, StopSendsTheNoteOffsNotYetSentAndPauseSendsThemAll)
{
    AddNote(0);
    AddNote(480, 36);
    Start();
    PlayBlock* block = player.GetBlock();
    while (!block->AtEnd() && block->Current().time < 600) {
        block->Advance();
    }
    player.StopBuffers();
    EXPECT_EQ(events->Calls(), (Texts{"short 0 81 3c 00 stopping buf 1", "short 0 81 3e 00 stopping buf 1"}));
    EXPECT_EQ(player.GetBlock(), block) << "a pause keeps the block";

    events->Clear();
    player.Stop();
    EXPECT_EQ(events->Calls(), (Texts{"short 0 81 3e 00"}));
    EXPECT_EQ(player.GetBlock(), nullptr);
    player.Stop();
    EXPECT_EQ(events->Calls().size(), 1U) << "a stopped player has nothing to stop";
}

TEST_F(PlayerTest, AfterAStopARunRestartsAtATickWithoutClicks)
{
    play::Metronome metronome(&kit.context);
    metronome.Setup(false);
    Start(0, 960, &metronome);
    player.Stop();
    player.StartAt(&kit.context, 480);
    EXPECT_EQ(player.GetStartTick(), 480);
    ASSERT_NE(player.GetBlock(), nullptr);
    for (const auto& text : Block()) {
        EXPECT_EQ(text.find('m'), std::string::npos) << text;
    }
}

TEST_F(PlayerTest, PrepareSetsUpARecordingWithoutBlock)
{
    player.Prepare(&kit.context);
    EXPECT_EQ(player.GetBlock(), nullptr);
    EXPECT_TRUE(player.IsRecording());
    EXPECT_FALSE(player.IsPlayingSong());
}

} // namespace
} // namespace qs
