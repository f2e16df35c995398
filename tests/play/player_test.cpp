// The player builds a run's block from the song and the metronome, and sends
// the note-offs still pending when the run stops or pauses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakemidievent.h"
#include "heardnoteons.h"
#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/play/metronome.h"
#include "qscore/play/playblock.h"
#include "qscore/play/player.h"
#include "qscore/play/selectlistgetevents.h"
#include "qscore/play/tracklisteventgrabber.h"
#include "qscore/song/iselectlist.h"
#include "recordingeventplayer.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/memorymidioutput.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

using Texts = std::vector<std::string>;

// Fixture that drives the player without a timer: a test fills the song, calls Start and reads the
// block back as text through Block or Sounded. The player holds one run at a time, so a second run
// needs a Stop first.
class PlayerTest : public ::testing::Test {
protected:
    PlayerTest()
    {
        kit.ShowSong();
        // With 240 ticks to a crotchet of 500 ms, tick 480 falls at 480 / 240 * 500 = 1000 ms.
        kit.context.EditSettings().SetCrotchetDuration(240);
    }

    // An end tick of 0 sets no end. The metronome is passed as a raw pointer to an object on the
    // test's own stack.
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
            // The status byte is packed lowest: 603c91 is velocity 0x60, key 0x3c (60), note-on
            // for channel 1. A system exclusive entry carries a buffer instead, of which only the
            // size is shown.
            texts.push_back(entry.buffer ? fmt::format("{}{}:sysex {}", entry.time, device, entry.buffer->bytes.size())
                                         : fmt::format("{}{}:{:06x}", entry.time, device, entry.message));
        }
        return texts;
    }
    std::shared_ptr<Note> AddNote(Tick tick, NotePitch pitch = 35)
    {
        // Pitches count staff steps, not semitones: 35 sounds as key 60, 36 as 62, 37 as 64. A
        // length of 240 ticks puts the note-off 500 ms after the note-on.
        return kit.AddNote({.tick = tick, .pitch = pitch, .duration = 240, .stave = stave, .track = track});
    }
    // Each note-on of the block as a synthesiser hears it: "time ch key program volume".
    Texts Sounded()
    {
        Texts texts;
        // The block is dereferenced unchecked, so this may be called only after a Start that built
        // one.
        for (const auto& note : test::HeardNoteOns(*player.GetBlock())) {
            texts.push_back(
                fmt::format("{} {} {} {} {}", note.time, note.channel, note.key, note.program, note.volume));
        }
        return texts;
    }
    std::shared_ptr<IPersistable> AddVolume(const std::shared_ptr<Track>& owner, Tick tick, std::uint8_t volume)
    {
        // Controller 7 is MIDI's channel volume. With no channel named, the tests expect the event
        // on its owner's channel, as with second's 120 on channel 2.
        return test::AddFakeMidiEvent(kit.Services(),
                                      {.tick = tick, .data = {7, volume}, .track = owner, .stave = stave});
    }

    // Declaration order matters: stave and track are made from kit, and player is built on events.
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
    // The note at tick 0 lies before the start and stays out. The one at 480 is 240 ticks after
    // the start, hence 500 ms, and ends at 1000 ms.
    Start(240);
    // 500 ms a crotchet, counted from the start tick.
    EXPECT_EQ(Block(), (Texts{"0p:0000c1", "0p:6407b1", "500p:603e91", "1000p:003e81"}));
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
    // For the metronome, 3c3290 is key 50 at velocity 60, the down-beat, and 283c90 is key 60 at
    // velocity 40, another beat; they last 20 ms and 10 ms. The end tick 240 gets its click too,
    // at 500 ms.
    EXPECT_EQ(Block(), (Texts{"0p:0000c1", "0p:6407b1", "0p:603c91", "0m:3c3290", "20m:003280", "500p:003c81",
                              "500m:283c90", "510m:003c80"}));
}

TEST_F(PlayerTest, EveryClickSoundsOnceAtItsBeat)
{
    // The clicks of a kind are one note moved on from beat to beat, here the
    // down-beat's from the song's first tick on.
    kit.song->AddToList(test::MakeTimeSigAt(kit.Services(), 0, 1, 4));
    AddNote(0);
    play::Metronome metronome(&kit.context);
    metronome.Setup(false);
    Start(0, 720, &metronome);
    Texts clicks;
    for (const auto& text : Block()) {
        if (text.find("m:") != std::string::npos && text.ends_with("90")) clicks.push_back(text);
    }
    // The first two beats bring the down-beat's key 50, the next two key 60. The end tick is
    // counted in: 720 / 240 * 500 = 1500 ms.
    EXPECT_EQ(clicks, (Texts{"0m:3c3290", "500m:3c3290", "1000m:283c90", "1500m:283c90"}));
}

TEST_F(PlayerTest, EveryNotePlaysAtTheVolumeTheSongGivesItsChannelThen)
{
    // The song's own volume events hold until the song changes them; a
    // track's own volume comes back only where another track's took its channel.
    const auto second = kit.AddTrack({.name = "Second", .channel = 2, .velocity = 100});
    // Tick 1 puts the events just after the opening of the tracks at time 0, so 50 and 120 replace
    // the tracks' own 100 before the notes at tick 480.
    AddVolume(track, 1, 50);
    AddVolume(second, 1, 120);
    AddNote(480);
    kit.AddNote({.tick = 480, .pitch = 36, .stave = stave, .track = second});
    Start();
    EXPECT_EQ(Sounded(), (Texts{"1000 1 60 0 50", "1000 2 62 0 120"})) << "the file's volumes at tick 1";

    // Stop has to come first, since Start leaves an existing run as it is. Both tracks then share
    // channel 1, and the note of second at 1500 ms must not bring its own 100 back over the file's
    // 50.
    player.Stop();
    kit.song->GetNoteList().clear();
    second->SetChannel(1);
    AddVolume(second, 1, 50);
    AddNote(480);
    kit.AddNote({.tick = 720, .pitch = 36, .stave = stave, .track = second});
    AddNote(960);
    Start();
    EXPECT_EQ(Sounded(), (Texts{"1000 1 60 0 50", "1500 1 62 0 50", "2000 1 60 0 50"}))
        << "two tracks on one channel under the file's volume";

    player.Stop();
    kit.song->GetNoteList().clear();
    // Unequal volumes show the switch: the channel must go to 80 for the note at 500 ms and back
    // to 100 for the one after it.
    second->SetVelocity(80);
    AddNote(0);
    kit.AddNote({.tick = 240, .pitch = 36, .stave = stave, .track = second});
    AddNote(480);
    Start();
    EXPECT_EQ(Sounded(), (Texts{"0 1 60 0 100", "500 1 62 0 80", "1000 1 60 0 100"}))
        << "without volume events each track keeps its own on a shared channel";
}

TEST_F(PlayerTest, ATracksOwnVolumeIsThatOfItsChannelAlone)
{
    // A part that plays a second channel besides its own, as a MIDI file's track may.
    track->SetVelocity(40);
    AddNote(0);
    // This note sounds on channel 3 instead of the track's channel 1. The track's 40 must reach
    // channel 1 alone, so channel 3 is heard at 100 although nothing here sets a volume on it.
    test::SetChannel(AddNote(240, 36), 3);
    AddNote(480);
    Start();
    EXPECT_EQ(Sounded(), (Texts{"0 1 60 0 40", "500 3 62 0 100", "1000 1 60 0 40"}))
        << "the other channel plays at the volume it holds";
}

TEST_F(PlayerTest, AtTheStartATracksVolumeFollowsTheEventsOfTheTracksBeforeIt)
{
    // The song's volume events at its first instant and the tracks' own
    // volumes take a channel in the order of the tracks, as the song's MIDI
    // file lays them out track after track.
    const auto part = kit.AddTrack({.name = "Part", .channel = 2, .velocity = 90});
    const auto later = kit.AddTrack({.name = "Set-up", .channel = 5, .velocity = 100});
    for (const bool eventBefore : {true, false}) {
        player.Stop();
        kit.song->GetNoteList().clear();
        (void)test::AddFakeMidiEvent(
            kit.Services(), {.channel = 2, .data = {7, 30}, .track = eventBefore ? track : later, .stave = stave});
        kit.AddNote({.tick = 0, .pitch = 36, .stave = stave, .track = part});
        kit.AddNote({.tick = 480, .pitch = 36, .stave = stave, .track = part});
        // Both volumes fall at time 0 on channel 2, and the one sent last wins. With the event in
        // track, part's own 90 follows it; with the event in later, which comes after part, the 30
        // follows the 90 and holds for the second note as well.
        Start();
        EXPECT_EQ(Sounded(),
                  eventBefore ? (Texts{"0 2 62 0 90", "1000 2 62 0 90"}) : (Texts{"0 2 62 0 30", "1000 2 62 0 30"}))
            << (eventBefore ? "a set-up track before the part" : "a set-up track after the part");
    }
}

TEST_F(PlayerTest, AKeyOneTrackStrikesAsALaterTrackLetsItGoIsLetGoAsInTheFile)
{
    // At one instant a synthesiser hears the tracks of a file one after the
    // other: a note-off of a later track ends the key an earlier track strikes.
    const auto second = kit.AddTrack({.name = "Second", .channel = 1, .velocity = 100});
    const auto third = kit.AddTrack({.name = "Third", .channel = 1, .velocity = 100});
    // In these cases letsGo ends key 60 at tick 240, 500 ms, just when strikes sounds the same
    // key. If the later track strikes, the note-off comes first and the key goes on sounding; if
    // the earlier one does, the note-off cuts the new note.
    const struct {
        const char* what;
        std::shared_ptr<Track> strikes;
        std::shared_ptr<Track> letsGo;
        std::shared_ptr<Track> strikesAfter;
        Texts at500;
    } cases[] = {
        {"struck by the earlier track", track, second, nullptr, {"500p:603c91", "500p:003c81"}},
        {"struck by the later track", second, track, nullptr, {"500p:003c81", "500p:603c91"}},
        {"struck before and after", track, second, third, {"500p:603c91", "500p:003c81", "500p:603c91"}},
    };
    for (const auto& c : cases) {
        player.Stop();
        kit.song->GetNoteList().clear();
        kit.AddNote({.tick = 0, .pitch = 35, .stave = stave, .track = c.letsGo});
        kit.AddNote({.tick = 240, .pitch = 35, .stave = stave, .track = c.strikes});
        if (c.strikesAfter) kit.AddNote({.tick = 240, .pitch = 35, .stave = stave, .track = c.strikesAfter});
        Start();
        Texts at500;
        for (const auto& text : Block()) {
            if (text.starts_with("500p:")) at500.push_back(text);
        }
        EXPECT_EQ(at500, c.at500) << c.what;
    }

    // Nothing else moves: a note of the earlier track keeps the program the
    // later track sent on their channel just before it.
    player.Stop();
    kit.song->GetNoteList().clear();
    kit.AddNote({.tick = 0, .pitch = 35, .stave = stave, .track = second});
    for (const auto& [pitch, owner] : {std::pair{34, second}, {35, track}, {37, track}}) {
        test::SetPatch(kit.AddNote({.tick = 240, .pitch = pitch, .stave = stave, .track = owner}), 40);
    }
    Start();
    Texts at500;
    for (const auto& text : Block()) {
        if (text.starts_with("500p:")) at500.push_back(text);
    }
    // Keys 0x3b, 0x3c and 0x40 are pitches 34, 35 and 37. One change to program 40 (0x28) serves
    // the three notes and stays ahead of them, while the note-off of second's key 60 comes behind
    // track's strike of it.
    EXPECT_EQ(at500, (Texts{"500p:0028c1", "500p:603b91", "500p:603c91", "500p:003c81", "500p:604091"}));
}

TEST_F(PlayerTest, TwoProgramsOnAChannelAtOneInstantEachSoundTheirOwnNote)
{
    for (const bool lowerFirst : {true, false}) {
        player.Stop();
        kit.song->GetNoteList().clear();
        const auto low = AddNote(0, 35);
        const auto high = AddNote(0, 39);
        // A channel holds one program at a time, so the block has to switch between two notes of
        // the same instant, whichever of the two keys has program 40.
        test::SetPatch(lowerFirst ? high : low, 40);
        Start();
        EXPECT_EQ(Sounded(),
                  lowerFirst ? (Texts{"0 1 60 0 100", "0 1 67 40 100"}) : (Texts{"0 1 60 40 100", "0 1 67 0 100"}));
    }
}

TEST_F(PlayerTest, ClicksNeverChangeTheInstrumentOfTheMusic)
{
    // The clicks use channel 0 here as well, so a program change sent for a click would alter the
    // music's notes.
    track->SetChannel(0);
    track->SetPatch(73);
    for (Tick tick = 0; tick < 960; tick += 240) AddNote(tick);
    play::Metronome metronome(&kit.context);
    metronome.Setup(false);
    Start(0, 960, &metronome);
    for (const auto& note : Sounded()) {
        EXPECT_TRUE(note.ends_with(" 73 100")) << note << ": music and clicks on channel 0 sound the flute";
    }
    for (const auto& text : Block()) {
        EXPECT_FALSE(text.ends_with("m:0000c0")) << "no click program on the music's channel";
    }

    // On a channel of its own a click keeps its own program.
    player.Stop();
    kit.config->SetInt("Metronome.DownChannel", 9);
    kit.config->SetInt("Metronome.DownPatch", 5);
    play::Metronome own(&kit.context);
    own.Setup(false);
    Start(0, 960, &own);
    // The last note-on is the click at the end tick: 960 / 240 * 500 = 2000 ms, the down-beat of
    // the second bar, key 50 with program 5.
    EXPECT_EQ(Sounded().back(), "2000 9 50 5 100");
}

TEST_F(PlayerTest, APlayedSelectionClicksOnlyWhileItLasts)
{
    std::vector<std::shared_ptr<Note>> notes;
    for (Tick tick = 0; tick < 2880; tick += 240) notes.push_back(AddNote(tick));
    // Twelve crotchets fill three bars of four. Notes 4 to 7, ticks 960 to 1680, are the second
    // bar, and the run's times count from 960.
    for (std::size_t i = 4; i < 8; ++i) kit.song->GetSelectList().AppendObject(test::Selectable(notes[i]));
    auto source = std::make_shared<SelectListGetEvents>(&kit.song->GetNoteList(), &kit.song->GetSelectList());
    const Tick start = source->GetStartTick();
    play::Metronome metronome(&kit.context);
    metronome.Setup(false);
    // The end tick passed is 0, so it is the selection that bounds the clicks: the beat at tick
    // 1920, where the last selected note ends, is not clicked.
    player.Start(&kit.context, source, playDevice, metronomeDevice, 20, start, 0, nullptr, true, false, &metronome);
    Texts clicks;
    for (const auto& text : Block()) {
        if (text.find("m:") != std::string::npos && text.ends_with("90")) clicks.push_back(text);
    }
    EXPECT_EQ(clicks, (Texts{"0m:3c3290", "500m:283c90", "1000m:283c90", "1500m:283c90"}))
        << "the second bar's four beats, and none after it";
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
    // 100000 * 32767 is 3276700000, more than a signed 32-bit integer holds, so the product has to
    // be formed in a wider type.
    EXPECT_EQ(player.GetMaxUpdateBeat(), 100000LL * 32767) << "no overflow";
}

TEST_F(PlayerTest, StopSendsTheNoteOffsNotYetSentAndPauseSendsThemAll)
{
    AddNote(0);
    AddNote(480, 36);
    Start();
    PlayBlock* block = player.GetBlock();
    // Moving the cursor stands in for playing up to 600 ms: it passes the first note's note-off at
    // 500 and halts before the second note at 1000.
    while (!block->AtEnd() && block->Current().time < 600) {
        block->Advance();
    }
    player.StopBuffers();
    EXPECT_EQ(events->Calls(), (Texts{"short 0 81 3c 00 stopping buf 1", "short 0 81 3e 00 stopping buf 1"}));
    EXPECT_EQ(player.GetBlock(), block) << "a pause keeps the block";

    events->Clear();
    player.Stop();
    // Stop looks only from the cursor on: the note-off of key 60 is behind it, that of key 62 at
    // 1500 ms still ahead.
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
    // StartAt names no event source and no devices, so the run uses those of the Start before the
    // Stop; the metronome is not carried over.
    player.StartAt(&kit.context, 480);
    EXPECT_EQ(player.GetStartTick(), 480);
    ASSERT_NE(player.GetBlock(), nullptr);
    for (const auto& text : Block()) {
        EXPECT_EQ(text.find('m'), std::string::npos) << text;
    }
}

TEST_F(PlayerTest, PrepareSetsUpARecordingWithoutBlock)
{
    // Prepare is given no source, range or device, so there is nothing here from which a block
    // could be built.
    player.Prepare(&kit.context);
    EXPECT_EQ(player.GetBlock(), nullptr);
    EXPECT_TRUE(player.IsRecording());
    EXPECT_FALSE(player.IsPlayingSong());
}

} // namespace
} // namespace qs
