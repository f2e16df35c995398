// A play run's objects become sorted, timed MIDI messages: notes with their
// keys, ties, after-touch and channel set-up, MIDI events, and the opening
// messages of the tracks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakemidievent.h"
#include "playblock.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filter.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/play/eventproxyfactory.h"
#include "qscore/play/timebeatconverter.h"
#include "qscore/play/tracklisteventgrabber.h"
#include "testsupport/kitedits.h"
#include "testsupport/kitsigns.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

using test::MessageTexts;
using Texts = std::vector<std::string>;

// Each test fills a fresh song of one stave and one track, then compares the run's messages as
// text: milliseconds, a colon, and four bytes in hex. So "500:82 3c 00 00" is a note-off for key
// 60, half a second in, with 2 as the channel digit.
class PlayedEvents : public ::testing::Test {
protected:
    PlayedEvents() { kit.context.EditSettings().SetCrotchetDuration(240); }

    // The run's messages for the song's objects between from and to, at 240
    // ticks to the crotchet and 120 crotchets a minute: 500 ms a crotchet.
    Texts Play(Tick from = 0, Tick to = 0)
    {
        EventProxyFactory factory(&kit.context, kit.song, static_cast<unsigned>(kit.song->GetStaves().size()), from,
                                  to);
        TimeBeatConverter converter(&kit.context, &kit.song->GetGlobalList(), from);
        TrackListEventGrabber source(&kit.song->GetNoteList());
        // Taking off the start's own time makes the run begin at 0 ms, wherever in the song it
        // starts.
        const int offset = -converter.GetTime(from);
        return MessageTexts(
            factory.WriteBlock(&converter, offset, [&](const auto&) -> std::shared_ptr<const IMusicObjectView> {
                // With to left at 0 the run has no end: the accidental test plays a note at tick
                // 960 that way.
                return source.GetNext(nullptr, from, to);
            }));
    }
    // Only the note-ons and note-offs of the run.
    Texts PlayNotes(Tick from = 0, Tick to = 0)
    {
        Texts texts = Play(from, to);
        std::erase_if(texts, [](const std::string& text) {
            // The character after the colon is the upper digit of the status byte, which gives the
            // kind of message whatever the channel: 8 is note-off, 9 note-on.
            const auto kind = text[text.find(':') + 1];
            return kind != '8' && kind != '9';
        });
        return texts;
    }

    std::shared_ptr<Note> AddNote(Tick tick, NotePitch pitch, Tick duration = 240,
                                  SharpOrFlat accidental = SharpOrFlat::None)
    {
        return kit.AddNote({.tick = tick,
                            .pitch = pitch,
                            .duration = duration,
                            .stave = stave,
                            .track = track,
                            .accidental = accidental});
    }
    std::shared_ptr<IPersistable> AddEvent(test::FakeMidiEventPlace place)
    {
        // The place is taken by value, so the fixture's track and stave replace whatever the
        // caller's copy held there.
        place.track = track;
        place.stave = stave;
        return test::AddFakeMidiEvent(kit.Services(), place);
    }
    void Tie(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to) { kit.AddTie(from, to); }
    void ChangeFlags(const std::function<void(ControlFlags&)>& change)
    {
        // The change is made on a copy of the flags in force, which then replaces them; fields the
        // caller does not touch keep their values.
        auto flags = std::make_shared<ControlFlags>(*kit.context.Services().GetControlFlags());
        change(*flags);
        kit.context.Services().SetControlFlags(flags);
    }

    // The kit has to stay declared first: members are initialised in order, and the stave and
    // track below are made by it.
    test::SongKit kit;
    std::shared_ptr<Stave> stave = kit.AddStave("Upper", 0, ClefType::Treble);
    // Channel 2 is the low digit of the status bytes expected below, and velocity 100 comes out as
    // the volume, 0x64.
    std::shared_ptr<Track> track = kit.AddTrack({.channel = 2, .velocity = 100});
};

// Pitch 35 is middle C, key 60 (0x3c). Controller 7 carries the track's velocity as the channel
// volume, ahead of the note-on at the same instant.
TEST_F(PlayedEvents, ANoteSetsItsChannelsVolumeThenSoundsForItsLength)
{
    AddNote(0, 35);
    EXPECT_EQ(Play(), (Texts{"0:b2 07 64 00", "0:92 3c 60 00", "500:82 3c 00 00"}));
}

// The joined note lasts the sum of both lengths, 480 ticks or 1000 ms, with the gap not counted.
// Parted by 3 ticks, the second starts at 243 * 500 / 240 = 506 ms.
TEST_F(PlayedEvents, TiedNotesSoundAsOneWithinTheTolerance)
{
    const struct {
        const char* what;
        Tick secondTick;
        NotePitch secondPitch;
        Texts notes;
    } cases[] = {
        {"a gap of 2 ticks joins, for the notes' lengths", 242, 35, {"0:92 3c 60 00", "1000:82 3c 00 00"}},
        {"a gap of 3 ticks parts",
         243,
         35,
         {"0:92 3c 60 00", "500:82 3c 00 00", "506:92 3c 60 00", "1006:82 3c 00 00"}},
        {"another pitch parts", 240, 36, {"0:92 3c 60 00", "500:82 3c 00 00", "500:92 3e 60 00", "1000:82 3e 00 00"}},
    };
    for (const auto& c : cases) {
        // The kit lives through all the cases, so the notes of the one before must go first.
        kit.song->GetNoteList().clear();
        const auto first = AddNote(0, 35);
        const auto second = AddNote(c.secondTick, c.secondPitch);
        Tie(first, second);
        EXPECT_EQ(PlayNotes(), c.notes) << c.what;
    }
}

// The second note lasts to tick 480, past the range's end at 400, so the third is not joined; the
// second still sounds in full, giving 1000 ms. Without an end all three join, 720 ticks or 1500
// ms.
TEST_F(PlayedEvents, ATieChainStopsAtTheNoteThatReachesTheRangesEnd)
{
    const auto a = AddNote(0, 35);
    const auto b = AddNote(240, 35);
    const auto c = AddNote(480, 35);
    Tie(a, b);
    Tie(b, c);
    EXPECT_EQ(PlayNotes(0, 400), (Texts{"0:92 3c 60 00", "1000:82 3c 00 00"}));
    EXPECT_EQ(PlayNotes(), (Texts{"0:92 3c 60 00", "1500:82 3c 00 00"}));
}

// F is key 65 (0x41) and its sharp 0x42. The bar is 960 ticks long, so the fourth note, at 2000
// ms, is plain again.
TEST_F(PlayedEvents, AnAccidentalHoldsForTheRestOfItsBarOnThatPitch)
{
    AddNote(0, 38, 240, SharpOrFlat::Sharp); // F sharp
    AddNote(240, 38);                        // F, sharp from the bar
    AddNote(480, 39);                        // G: another pitch
    AddNote(960, 38);                        // F of the next bar
    EXPECT_EQ(PlayNotes(), (Texts{"0:92 42 60 00", "500:82 42 00 00", "500:92 42 60 00", "1000:82 42 00 00",
                                  "1000:92 43 60 00", "1500:82 43 00 00", "2000:92 41 60 00", "2500:82 41 00 00"}));
}

// A chord is read at once: no note's key depends on the order in which the
// notes of its tick are kept, and what they write holds from the next tick.
TEST_F(PlayedEvents, TheNotesOfOneTickAreReadTogetherInEitherOrder)
{
    for (const bool reversed : {false, true}) {
        kit.song->GetNoteList().clear();
        std::vector<SharpOrFlat> chord{SharpOrFlat::Sharp, SharpOrFlat::None};
        if (reversed) std::ranges::reverse(chord);
        for (const SharpOrFlat accidental : chord) AddNote(0, 35, 240, accidental);
        AddNote(240, 35);
        Texts ons = PlayNotes();
        std::erase_if(ons, [](const std::string& text) { return text[text.find(':') + 1] != '9'; });
        // The two note-ons at 0 ms may come in either order, so they are sorted before comparing.
        // The third, at 500 ms, must be C sharp both times.
        std::sort(ons.begin(), ons.begin() + 2);
        EXPECT_EQ(ons, (Texts{"0:92 3c 60 00", "0:92 3d 60 00", "500:92 3d 60 00"}))
            << (reversed ? "plain C first" : "C sharp first");
    }
}

// The signature sharpens the first F to 0x42; the natural then outranks it for the second note
// and, through the bar, for the third.
TEST_F(PlayedEvents, TheStavesKeySignatureAndANaturalDecideTheKey)
{
    kit.song->AddToList(test::MakeKeySigAt(kit.Services(), stave, 0, KeySigType::GMajor));
    AddNote(0, 38);                              // F: sharp in G
    AddNote(240, 38, 240, SharpOrFlat::Natural); // F natural
    AddNote(480, 38);                            // still natural in this bar
    const auto notes = PlayNotes();
    // Each note gives an on and an off, and an off precedes the next on at the same instant, so
    // the note-ons stand at 0, 2 and 4. The assertion keeps those indexes in range.
    ASSERT_EQ(notes.size(), 6U);
    EXPECT_EQ(notes[0], "0:92 42 60 00");
    EXPECT_EQ(notes[2], "500:92 41 60 00");
    EXPECT_EQ(notes[4], "1000:92 41 60 00");
}

TEST_F(PlayedEvents, ATrackPatchIsSentOnceBeforeTheFirstNoteThatNeedsIt)
{
    track->SetPatch(40);
    AddNote(0, 35);
    AddNote(240, 35);
    const auto texts = Play();
    // Patch 40 is 0x28 in the program change.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0:c2 28 00 00"), 1);
    EXPECT_LT(std::find(texts.begin(), texts.end(), "0:c2 28 00 00"),
              std::find(texts.begin(), texts.end(), "0:92 3c 60 00"));
    // Counts program changes of any number, channel or time, so a second one before the later note
    // would show.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find(":c") != std::string::npos; }),
              1);
}

// Two thirds of 240 ticks is 160, which ends at 333 ms. The early note would start at tick -10;
// the whole run is compared there, so not even its channel volume may be sent.
TEST_F(PlayedEvents, PlayLengthsAndOffsetsShapeTheNote)
{
    const auto triplet = AddNote(0, 35);
    test::EditNote(*triplet, {.tripletFlag = 1});
    EXPECT_EQ(PlayNotes(), (Texts{"0:92 3c 60 00", "333:82 3c 00 00"})) << "a triplet crotchet plays two thirds";

    kit.song->GetNoteList().clear();
    const auto early = AddNote(0, 35);
    test::EditNote(*early, {.playTickOffset = -10});
    EXPECT_EQ(Play(), Texts{}) << "a note played before the run's start makes nothing";
}

// Ticks 120 and 180 fall at 250 and 375 ms. The key is the sounding one, 0x42 with the sharp, and
// a pressure of 300 is held to 127 (0x7f).
TEST_F(PlayedEvents, AfterTouchNamesTheNotesKey)
{
    const auto note = AddNote(0, 38, 240, SharpOrFlat::Sharp);
    test::EditNote(*note, {.afterTouches = std::vector<AfterTouch>{{120, 50}, {180, 300}}});
    const auto texts = Play();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "250:a2 42 32 00"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "375:a2 42 7f 00"), texts.end()) << "pressure kept to seven bits";
}

// Were an off sent after an on of the same key at one instant, it would silence the new note; the
// controller goes between so that it is in force when the note starts.
TEST_F(PlayedEvents, AtOneInstantNoteOffsComeFirstAndNoteOnsLast)
{
    AddNote(0, 35);
    AddNote(240, 36);
    AddEvent({.tick = 240, .status = 0xB0, .data = {64, 127}});
    const auto texts = Play();
    // Takes everything from the first message at 500 ms but the last of the run, which is the
    // second note's off at 1000 ms.
    const Texts at500(
        std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.starts_with("500:"); }),
        texts.end() - 1);
    EXPECT_EQ(at500, (Texts{"500:82 3c 00 00", "500:b2 40 7f 00", "500:92 3e 60 00"}));
}

// An event given no channel plays on the track's, one with its own keeps it. Missing data bytes
// are filled with zero, and events alone bring no channel volume with them.
TEST_F(PlayedEvents, EventsBecomeTheirMessages)
{
    const struct {
        const char* what;
        test::FakeMidiEventPlace event;
        Texts texts;
    } cases[] = {
        {"controller on the track's channel", {.status = 0xB0, .data = {7, 90}}, {"0:b2 07 5a 00"}},
        {"controller on its own channel", {.status = 0xB5, .channel = 5, .data = {10, 3}}, {"0:b5 0a 03 00"}},
        {"channel pressure", {.type = ObjectType::ChannelPressure, .status = 0xD0, .data = {33}}, {"0:d2 21 00 00"}},
        {"pitch wheel", {.type = ObjectType::PitchWheel, .status = 0xE0, .data = {0, 64}}, {"0:e2 00 40 00"}},
        {"a short pitch wheel is still four bytes",
         {.type = ObjectType::PitchWheel, .status = 0xE0, .data = {5}},
         {"0:e2 05 00 00"}},
        {"system exclusive",
         {.type = ObjectType::SysEx, .status = 0xF0, .data = {0x7E, 0x7F, 0xF7}},
         {"0:f0 7e 7f f7"}},
        {"system exclusive without data", {.type = ObjectType::SysEx, .status = 0xF0}, {}},
        {"a program change event is not played", {.status = 0xC0, .data = {5}}, {}},
    };
    for (const auto& c : cases) {
        kit.song->GetNoteList().clear();
        AddEvent(c.event);
        EXPECT_EQ(Play(), c.texts) << c.what;
    }
}

// The setting overrides both the track's channel 2 and the event's own channel 3, so every status
// byte ends in 9.
TEST_F(PlayedEvents, OneChannelForEverythingWhenTheSettingsAskForIt)
{
    ChangeFlags([](ControlFlags& flags) { flags.channel = 9; });
    AddNote(0, 35);
    AddEvent({.status = 0xB3, .channel = 3, .data = {1, 2}});
    EXPECT_EQ(Play(), (Texts{"0:b9 01 02 00", "0:b9 07 64 00", "0:99 3c 60 00", "500:89 3c 00 00"}));
}

// Pitches count scale steps: 80 is 45 above middle C, six octaves and a fourth, which makes key 60
// + 72 + 5 = 137, over the limit of 127. The next note keeps its time.
TEST_F(PlayedEvents, KeysNoDeviceKnowsAreLeftOut)
{
    AddNote(0, 80); // far above the keyboard
    AddNote(240, 35);
    EXPECT_EQ(PlayNotes(), (Texts{"500:92 3c 60 00", "1000:82 3c 00 00"}));
}

// Play passes the number of staves, here 1, while the stave calls itself 7. Its signature must
// still be found, which the C sharp, 0x3d, shows.
TEST_F(PlayedEvents, AStaveNumberedBeyondTheSongsStavesStillPlays)
{
    test::EditStave(*stave, {.number = 7});
    kit.song->AddToList(test::MakeKeySigAt(kit.Services(), stave, 0, KeySigType::DMajor));
    AddNote(0, 35); // C sharp in D
    EXPECT_EQ(PlayNotes(), (Texts{"0:92 3d 60 00", "500:82 3d 00 00"}));
}

// The offset takes the whole length of 240 ticks away. The off is put 1 ms later, since at the
// same instant offs sort before ons and the note would be left sounding.
TEST_F(PlayedEvents, ANoteWithoutLengthStillEnds)
{
    const auto note = AddNote(0, 35);
    test::EditNote(*note, {.playDurationTickOffset = -240});
    EXPECT_EQ(PlayNotes(), (Texts{"0:92 3c 60 00", "1:82 3c 00 00"}));
}

// Starting at tick 240 drops the first note and puts tick 480 at 500 ms. From there the tempo of
// 60 makes a crotchet last 1000 ms, so tick 720 comes at 1500.
TEST_F(PlayedEvents, TimesFollowTheTempoAndCountFromTheRunsStart)
{
    kit.song->AddToList(test::MakeTempoAt(kit.Services(), 480, 60));
    AddNote(0, 35);
    AddNote(480, 35);
    AddNote(720, 36);
    EXPECT_EQ(PlayNotes(240), (Texts{"500:92 3c 60 00", "1500:82 3c 00 00", "1500:92 3e 60 00", "2500:82 3e 00 00"}));
}

// These tests call the factory directly, as Play asks only for the run's block and not for the
// opening messages.
class OpeningMessages : public PlayedEvents {};

// The hidden track has a note and the other has none, so each is left out for its own reason. With
// playEmptyTracks set, channel 5 joins at volume 64 (0x40), while hidden channel 4 stays out.
TEST_F(OpeningMessages, EveryVisibleTrackWithContentStartsAtProgramZeroAndItsVolume)
{
    const auto hidden = kit.AddTrack({.name = "Hidden", .channel = 4, .isVisible = false});
    const auto empty = kit.AddTrack({.name = "Empty", .channel = 5});
    AddNote(0, 35);
    kit.AddNote({.tick = 0, .pitch = 35, .stave = stave, .track = hidden});
    EventProxyFactory factory(&kit.context, kit.song, 1, 0, 0);
    EXPECT_EQ(MessageTexts(factory.WriteOpeningMessages(nullptr)), (Texts{"0:c2 00 00 00", "0:b2 07 64 00"}));

    ChangeFlags([](ControlFlags& flags) { flags.playEmptyTracks = true; });
    EventProxyFactory withEmpty(&kit.context, kit.song, 1, 0, 0);
    EXPECT_EQ(MessageTexts(withEmpty.WriteOpeningMessages(nullptr)),
              (Texts{"0:c2 00 00 00", "0:b2 07 64 00", "0:c5 00 00 00", "0:b5 07 40 00"}));
}

// With Patch filtered out only the volume remains. It is 100, the track's velocity, and not the
// stale 20, which writing the messages also replaces on the track itself.
TEST_F(OpeningMessages, TheFilterDecidesAndThePlayedVelocityIsBroughtUpToDate)
{
    AddNote(0, 35);
    track->SetVelocityToPlay(20);
    Filter filter;
    filter.Set(Filter::Patch, false);
    EventProxyFactory factory(&kit.context, kit.song, 1, 0, 0);
    EXPECT_EQ(MessageTexts(factory.WriteOpeningMessages(&filter)), (Texts{"0:b2 07 64 00"}));
    EXPECT_EQ(track->GetVelocityToPlay(), 100);
}

} // namespace
} // namespace qs
