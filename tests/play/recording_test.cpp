// Recording from a MIDI keyboard: what was played lands in the song as it is
// played when it is shown, else when the recording stops; the input's thread
// only echoes and queues, and every way of stopping gives undo back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qscore/base/ipartowner.h"
#include "qscore/base/ipersistable.h"
#include "qscore/base/listkey.h"
#include "qscore/context/config.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/objects/inoteview.h"
#include "qscore/play/recorder.h"
#include "qscore/song/iundo.h"
#include "qscore/song/songmarkers.h"
#include "recordingfixture.h"
#include "testsupport/kitmarkers.h"
#include "testsupport/manualtimer.h"

namespace qs {
namespace {

using Texts = test::RecordingFixture::Texts;

class RecordingTest : public ::testing::Test, public test::RecordingFixture {
protected:
    // The base receives this factory before timer_ is initialised, so it must not be called during
    // construction: timer_'s own initialiser would then set the pointer back to null. The raw
    // pointer is taken before the return hands the timer over, and if the factory runs again
    // timer_ follows the newest timer.
    RecordingTest()
        : test::RecordingFixture([this] {
              auto timer = std::make_unique<test::ManualTimer>();
              timer_ = timer.get();
              return timer;
          })
    {}

    // A recording without playback: the first tick starts the input.
    void StartRecording()
    {
        // Record comes first because it may be what makes the timer; RunAll then carries out what
        // the tick posted. An ASSERT that fails in here leaves this helper only, not the calling
        // test. Tests with a count-in or a later record-from marker call Record themselves, since
        // there one tick is not enough.
        model->Record();
        ASSERT_NE(timer_, nullptr);
        timer_->Fire();
        posted.RunAll();
        ASSERT_TRUE(model->IsRecording());
    }
    // The queue is emptied after Stop so that the checks that follow see the song with the posted
    // work done as well.
    void StopRecording()
    {
        model->Stop();
        posted.RunAll();
    }
    IUndoManager& Undo() { return kit.undoManager; }

    // Not owned: it points at the timer last handed out and is valid only while its owner keeps
    // it.
    test::ManualTimer* timer_{nullptr};
};

TEST_F(RecordingTest, AScriptedPerformanceLandsOnStopAsOneUndoStep)
{
    // The first note is still expected with patch 65535, not 3: the track's own patch is not
    // written into the recorded notes.
    track->SetPatch(3);
    StartRecording();
    EXPECT_FALSE(Undo().IsEnabled()) << "nothing is undone while the recording runs";
    // 500 ms to a crotchet of 240 ticks.
    Play(0, {0x90, 60, 100});
    Play(250, {0xB0, 64, 127}); // sustain pedal down
    Play(500, {0x80, 60, 64});
    // The program change leaves no object of its own. It shows in the next note, which carries
    // entry 40 of the record patch list.
    Play(600, {0xC0, 40});
    Play(1000, {0x91, 64, 90});
    Play(1500, {0x91, 64, 0}); // a note-on without velocity ends the note
    Play(1750, {0xB0, 64, 0}); // pedal up
    Play(1800, {0xD0, 33});
    Play(1900, {0xE0, 0, 80});
    // Delivering the queue first makes the next check mean something: the input has been taken in
    // by then, and the song is still empty.
    posted.RunAll();
    EXPECT_EQ(Contents(), Texts{}) << "a recording not shown as it is played lands when it stops";

    StopRecording();
    const int patch40 = kit.context.SupportLists().GetRecordPatchList()[40];
    // Ticks are milliseconds times 0.48: 250 gives 120, 1000 gives 480, 1750 gives 840, 1800 gives
    // 864 and 1900 gives 912. Note 60 is let go at 500 ms with the pedal down and still lasts 240
    // ticks, so the pedal is kept as an event and does not lengthen notes.
    EXPECT_EQ(Contents(), (Texts{"note 60 at 0 for 240 patch 65535", "event B0 64 127 at 120",
                                 fmt::format("note 64 at 480 for 240 patch {}", patch40), "event B0 64 0 at 840",
                                 "event D0 33 at 864", "event E0 0 80 at 912"}));
    EXPECT_FALSE(model->IsRecording());
    EXPECT_FALSE(model->HasMidiInput());
    EXPECT_TRUE(Undo().IsEnabled());
    EXPECT_EQ(Undo().GetUndo().GetUndoCaption(), "Record");
    kit.song->Undo();
    EXPECT_EQ(Contents(), Texts{}) << "one undo takes the whole recording back";
}

TEST_F(RecordingTest, ShownWhileRecordingEachNoteIsFiledAsItEndsAndTheTakeIsOneUndoStep)
{
    SetFlags([](ControlFlags& flags) { flags.showNotesWhileRecording = true; });
    // An older step lies below the take, so the end of the test can tell that one undo removed the
    // take and nothing beneath it.
    kit.song->StartNewOperation("Earlier", ISong::kOpenOperation);
    StartRecording();
    Play(0, {0x90, 60, 100});
    // Controller 7 becomes the track's velocity instead of an event, which is why it is missing
    // from the contents and shows in GetVelocity.
    Play(250, {0xB0, 7, 90});
    Play(500, {0x80, 60, 64});
    Play(1000, {0x90, 64, 90});
    posted.RunAll();
    EXPECT_EQ(Contents(), Texts{"note 60 at 0 for 240 patch 65535"}) << "the held note is not filed yet";
    EXPECT_EQ(track->GetVelocity(), 90);
    EXPECT_TRUE(model->HoldsUndo()) << "the take's undo step is still being made";
    Play(1500, {0x80, 64, 0});
    posted.RunAll();
    EXPECT_EQ(Contents(), (Texts{"note 60 at 0 for 240 patch 65535", "note 64 at 480 for 240 patch 65535"}));

    StopRecording();
    EXPECT_FALSE(model->HoldsUndo());
    EXPECT_EQ(Contents().size(), 2U);
    EXPECT_EQ(Undo().GetUndo().GetUndoCaption(), "Record");
    // The velocity change belongs to the same step as the notes: this one undo also brings it back
    // from 90 to 100.
    kit.song->Undo();
    EXPECT_EQ(Contents(), Texts{}) << "one undo takes the whole take back";
    EXPECT_EQ(track->GetVelocity(), 100);
    EXPECT_EQ(Undo().GetUndo().GetUndoCaption(), "Earlier");
}

TEST_F(RecordingTest, ASpeedRecordingIsNotShownTillItLandsAndATakeWithNothingFiledLeavesNoUndoStep)
{
    // Both flags are set to show which one wins: with speedRecord on, showNotesWhileRecording has
    // no effect until the stop.
    SetFlags([](ControlFlags& flags) {
        flags.showNotesWhileRecording = true;
        flags.speedRecord = true;
    });
    StartRecording();
    Play(0, {0x90, 60, 100});
    Play(500, {0x80, 60, 64});
    posted.RunAll();
    EXPECT_EQ(Contents(), Texts{}) << "a speed recording files nothing while it runs";
    StopRecording();
    EXPECT_EQ(Contents(), Texts{"note 60 at 0 for 240 patch 65535"});

    // Showing is still on from above, so this second take would file its note at the note's end.
    // That end never comes, stopping does not file the held note, and the top undo step must still
    // be the older one.
    SetFlags([](ControlFlags& flags) { flags.speedRecord = false; });
    kit.song->StartNewOperation("Earlier", ISong::kOpenOperation);
    StartRecording();
    Play(0, {0x90, 62, 100}); // never let go
    StopRecording();
    EXPECT_EQ(Contents().size(), 1U);
    EXPECT_EQ(Undo().GetUndo().GetUndoCaption(), "Earlier");
}

TEST_F(RecordingTest, NothingIsPlacedPastTheLastTickAndTheUserIsToldOnce)
{
    StartRecording();
    // 0.48 ticks a millisecond: the last tick falls some 44,739 s in.
    Play(44'738'000, {0x90, 60, 100});
    // The note starts at 44,738,000 × 0.48 = 21,474,240, still within the limit. Its end would be
    // tick 960,000,000, so it is cut to the last tick and the length becomes the difference
    // between the two.
    Play(2'000'000'000, {0x80, 60, 0});
    Play(2'000'000'000, {0xB0, 64, 127});
    posted.RunAll();
    // This time is above the largest signed 32-bit value, 2,147,483,647, so it must be carried as
    // unsigned or it would turn negative. It also comes after the queue was emptied, which shows
    // that the message is not repeated for a later batch.
    Play(4'000'000'000U, {0xB0, 64, 0});
    StopRecording();
    EXPECT_EQ(Contents(), (Texts{fmt::format("note 60 at 21474240 for {} patch 65535", kLastKeyedTick - 21474240),
                                 fmt::format("event B0 64 127 at {}", kLastKeyedTick),
                                 fmt::format("event B0 64 0 at {}", kLastKeyedTick)}));
    EXPECT_EQ(messages, Texts{"The recording has reached the last tick a song can hold: what is played from now on "
                              "is placed there. | record | 0"});
}

TEST_F(RecordingTest, KeyPressureGoesToTheHeldNoteOfItsKeyAndChannel)
{
    StartRecording();
    // The same key is held on two channels, told apart by the low half of the status byte.
    // Matching the pressure by key alone could put it into the wrong note.
    Play(0, {0x93, 60, 100});
    Play(0, {0x90, 60, 100});
    // 0x3C is key 60 and 0x40 is pressure 64; 250 ms is 120 ticks, which gives the expected
    // AfterTouch(120, 64).
    Play(250, {0xA3, 0x3C, 0x40});
    Play(500, {0x83, 60, 0});
    Play(500, {0x80, 60, 0});
    StopRecording();
    int notes = 0;
    std::vector<std::vector<AfterTouch>> pressed;
    for (const auto& [key, object] : kit.song->GetNoteList()) {
        const auto* owner = dynamic_cast<const IPartOwner*>(object.get());
        // The list may hold objects that are not notes or have no part owner; those are passed
        // over, so the count covers notes only.
        const INoteView* note = owner ? AsNote(*owner) : nullptr;
        if (note == nullptr) continue;
        ++notes;
        if (!note->GetAfterTouches().empty()) pressed.push_back(note->GetAfterTouches());
    }
    EXPECT_EQ(notes, 2);
    EXPECT_EQ(pressed, (std::vector<std::vector<AfterTouch>>{{AfterTouch(120, 64)}}))
        << "pressure 64 a quaver into the note of channel 4 only";
}

TEST_F(RecordingTest, TheVolumeControllerSetsTheRecordingTracksVelocity)
{
    StartRecording();
    Play(0, {0xB0, 7, 64});
    StopRecording();
    EXPECT_EQ(Contents(), Texts{}) << "no object for the volume";
    EXPECT_EQ(track->GetVelocity(), 64);
    // The change of velocity is undoable although the take placed no object in the song.
    kit.song->Undo();
    EXPECT_EQ(track->GetVelocity(), 100);
}

// The track recorded into takes the channel the keyboard played on (a step
// note keeps its channel when its track plays on one of its own); the song's
// first track, when it is another, keeps its own.
TEST_F(RecordingTest, TheChannelFixChangesTheRecordingTrackOnly)
{
    track->SetChannel(2);
    const auto strings = kit.AddTrack({.name = "Strings", .channel = 5, .velocity = 100});
    kit.song->SetCurrentTrack(strings);
    // In record mode 1 the recording is started through PreparePlayer, with no Record call and no
    // timer tick.
    kit.context.Services().SetRecordMode(1);
    ASSERT_TRUE(model->PreparePlayer());
    // The low half of 0x93 is 3, and that is the number the track's channel changes to, from 5.
    Play(0, {0x93, 60, 100});
    Play(500, {0x83, 60, 64});
    posted.RunAll();
    StopRecording();
    ASSERT_EQ(Contents().size(), 1U);
    EXPECT_EQ(strings->GetChannel(), 3);
    EXPECT_EQ(track->GetChannel(), 2) << "the first track is not the one recorded into";
    kit.song->Undo();
    EXPECT_EQ(strings->GetChannel(), 5);
}

TEST_F(RecordingTest, RecordingIsRefusedWithTheReasonAndHoldsNothing)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string message;
    };
    const std::vector<Case> cases{
        {"no input", [this] { devices.SetInputs({}); }, "438 | Quillstave Vododava | 16"},
        {"no output for the pass-through",
         [this] {
             devices.SetOutputs({});
             SetFlags([](ControlFlags& flags) { flags.passThrough = true; });
         },
         "432 | Quillstave Vododava | 16"},
        {"no track", [this] { kit.song->SetCurrentTrack(nullptr); },
         "There is no track or stave to record into: add a track and a stave first. | record | 0"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        test.arrange();
        messages.clear();
        model->Record();
        EXPECT_EQ(messages, Texts{test.message});
        EXPECT_FALSE(model->HasPlayer());
        EXPECT_FALSE(model->HasMidiInput());
        EXPECT_TRUE(Undo().IsEnabled());
        // The devices, the flag and the current track are put back after each case, so that the
        // next one is refused for its own reason and not for one left over.
        devices.SetInputs({{"Keyboard", platform::MidiTechnology::Port}});
        devices.SetOutputs({{"Built-in synthesizer", platform::MidiTechnology::Synth}});
        SetFlags([](ControlFlags& flags) { flags.passThrough = false; });
        kit.song->SetCurrentTrack(track);
    }
}

TEST_F(RecordingTest, ThePassThroughEchoesOnTheInputsThreadBeforeTheWindowThreadTakesAnything)
{
    SetFlags([](ControlFlags& flags) { flags.passThrough = true; });
    StartRecording();
    Play(0, {0x90, 60, 100});
    Play(10, {0xF0, 0x7E, 0xF7});
    // The queue has not been run since Play, so the echo can only have come from the Play call
    // itself. The size is asserted first because the next line indexes the list.
    ASSERT_EQ(devices.Output(0)->Messages().size(), 1U) << "system messages are not passed on";
    EXPECT_EQ(devices.Output(0)->Messages()[0].bytes, (std::vector<std::uint8_t>{0x90, 60, 100}));
    StopRecording();
}

TEST_F(RecordingTest, ACountInOfTwoBarsHoldsTheInputBackForTheirLength)
{
    kit.config->SetInt("Metronome.CountIn", 2);
    SetFlags([](ControlFlags& flags) { flags.metronomeMode = 1; });
    model->Record();
    // Two bars of 4/4 at 120 crotchets a minute: 4 s, 200 ticks of 20 ms.
    timer_->Fire(200);
    posted.RunAll();
    EXPECT_FALSE(model->IsRecording());
    // After 200 ticks the count-in has just run its length and the input is still closed; it takes
    // the tick after that to open it.
    timer_->Fire();
    posted.RunAll();
    EXPECT_TRUE(model->IsRecording());
    StopRecording();
}

TEST_F(RecordingTest, AbsentMarkersLeaveTheRangeOpenAndARecordEndStopsTheInput)
{
    auto& markers = kit.song->GetMarkers();
    markers.SetPlaced(PlayMarkerKind::RecordTo, true);
    test::SetMarkerTick(markers, PlayMarkerKind::RecordTo, 480);
    StartRecording();
    Play(0, {0x90, 60, 100});
    Play(400, {0x80, 60, 0});
    // With the tick fired by StartRecording this makes 50, or 1 s at 20 ms each, which is where
    // tick 480 lies. The recording still runs there and ends only once the time is past the
    // marker.
    timer_->Fire(49);
    posted.RunAll();
    EXPECT_TRUE(model->IsRecording()) << "an absent record-from marker starts at 0";
    timer_->Fire(2); // past 1 s, the record-to marker's time
    posted.RunAll();
    EXPECT_FALSE(model->IsRecording());
    EXPECT_FALSE(model->HasPlayer());
    // Nobody called Stop: the take landed because the range ended. 400 ms gives 192 ticks.
    EXPECT_EQ(Contents(), Texts{"note 60 at 0 for 192 patch 65535"});
}

TEST_F(RecordingTest, WithTheSongPlayingAlongTheInputStartsAtTheRecordFromMarker)
{
    // Pitch 35 here reads back as note 60 in the contents: the song's pitch numbers are not MIDI
    // key numbers.
    kit.AddNote({.tick = 0, .pitch = 35, .duration = 240, .stave = stave, .track = track});
    auto& markers = kit.song->GetMarkers();
    markers.SetPlaced(PlayMarkerKind::RecordFrom, true);
    test::SetMarkerTick(markers, PlayMarkerKind::RecordFrom, 3840); // bar 5
    model->Record();
    EXPECT_TRUE(model->IsPlaying());
    timer_->Fire(400); // four bars of 2 s
    posted.RunAll();
    EXPECT_FALSE(model->IsRecording());
    timer_->Fire();
    posted.RunAll();
    ASSERT_TRUE(model->IsRecording());
    // Times played count from the opening of the input, not from the start of the run, so 0 ms
    // lands at tick 3840 and 250 ms makes a length of 120.
    Play(0, {0x90, 62, 100});
    Play(250, {0x80, 62, 0});
    StopRecording();
    EXPECT_EQ(Contents(), (Texts{"note 60 at 0 for 240 patch 65535", "note 62 at 3840 for 120 patch 65535"}));
}

// Rewinding or moving the play bar during a take would stop the run and start
// a plain play in its place, ending the take; while recording they do nothing,
// and neither does Pause.
TEST_F(RecordingTest, MovingThePositionOrPausingDuringATakeLeavesItRunning)
{
    kit.AddNote({.tick = 0, .pitch = 35, .duration = 240, .stave = stave, .track = track});
    // This note lies 20 s in, so the song still has something to play while the calls below are
    // made.
    kit.AddNote({.tick = 9600, .pitch = 35, .duration = 240, .stave = stave, .track = track});
    auto& markers = kit.song->GetMarkers();
    markers.SetPlaced(PlayMarkerKind::PlayFrom, true);
    test::SetMarkerTick(markers, PlayMarkerKind::PlayFrom, 480);
    markers.SetCurrentTick(960);
    model->Record();
    timer_->Fire();
    posted.RunAll();
    ASSERT_TRUE(model->IsRecording());
    ASSERT_TRUE(model->IsPlaying());

    model->Reposition();
    model->JumpToTick(1920);
    model->Pause();
    posted.RunAll();
    EXPECT_FALSE(model->IsPaused());
    EXPECT_TRUE(model->IsTimerRunning());
    EXPECT_TRUE(model->IsRecording());
    EXPECT_TRUE(model->IsPlaying());
    EXPECT_TRUE(model->HasMidiInput());
    EXPECT_EQ(markers.GetCurrentTick(), 960) << "the position stays where it was";
    EXPECT_EQ(test::MarkerTickOf(markers, PlayMarkerKind::PlayFrom), 480);
    Play(0, {0x90, 62, 100});
    Play(250, {0x80, 62, 0});
    StopRecording();
    // Two notes were there before and one was played.
    EXPECT_EQ(Contents().size(), 3U) << "the take lands whole";
}

// A recording without the song playing along is not playing, but Play, Play
// Song and a requested stop treat it as a run all the same.
TEST_F(RecordingTest, ARecordingAloneCountsAsARunForPlayAndStop)
{
    StartRecording();
    ASSERT_FALSE(model->IsPlaying());
    // The call returns true although it starts nothing, and the recording has ended on return,
    // without the queue being run.
    EXPECT_TRUE(model->PlaySong(-1, -1)) << "Play while recording is Stop";
    EXPECT_FALSE(model->IsRecording());
    EXPECT_FALSE(model->HasMidiInput());
    EXPECT_TRUE(model->IsStopped());

    StartRecording();
    kit.AddNote({.tick = 0, .pitch = 35, .duration = 240, .stave = stave, .track = track});
    EXPECT_FALSE(model->PlayStave(-1, -1)) << "no second run over a recording";
    EXPECT_TRUE(model->IsRecording());
    // The request only sets a flag; the next timer tick carries out the stop.
    model->RequestStop();
    EXPECT_TRUE(model->IsStopRequested());
    timer_->Fire();
    posted.RunAll();
    EXPECT_FALSE(model->IsRecording());
    EXPECT_FALSE(model->HasMidiInput());
    EXPECT_EQ(messages, Texts{});
}

// A recording alone starts its timer as a played run does, and is refused as
// one is when the timer will not start: the user is told, nothing is held.
TEST(RecordingWithoutATimerTest, IsRefusedWithTheReasonAndHoldsNothing)
{
    // The test class above always supplies a timer, so this test builds the fixture itself with a
    // factory that returns none.
    test::RecordingFixture recording([] { return nullptr; });
    recording.model->Record();
    EXPECT_EQ(recording.messages, Texts{"344 | Quillstave Vododava | 16"});
    EXPECT_FALSE(recording.model->IsRecording());
    EXPECT_FALSE(recording.model->HasMidiInput());
    EXPECT_FALSE(recording.model->IsPlaying());
    EXPECT_TRUE(recording.model->IsStopped());
}

TEST_F(RecordingTest, TheRecorderKeepsTheFilterItStartedWith)
{
    StartRecording();
    // Changing the filter after the start must not reach the running recorder: both note messages
    // below still get through.
    kit.context.Services().GetFilters()[FilterList::Record].Set(Filter::NoteOnOff, false);
    Play(0, {0x90, 60, 100});
    Play(500, {0x80, 60, 0});
    StopRecording();
    EXPECT_EQ(Contents(), Texts{"note 60 at 0 for 240 patch 65535"});

    StartRecording();
    Play(0, {0x90, 62, 100});
    Play(500, {0x80, 62, 0});
    StopRecording();
    EXPECT_EQ(Contents(), Texts{"note 60 at 0 for 240 patch 65535"}) << "the next recording takes the new filter";
}

TEST_F(RecordingTest, StepRecordingFilesEachNoteAtTheEditPositionAndCanStartAgain)
{
    kit.context.Services().SetRecordMode(1);
    kit.context.Ports().GetStateFactory()->GetState().marker.tick = 480;
    ASSERT_TRUE(model->PreparePlayer());
    EXPECT_TRUE(model->IsRecording());
    Play(0, {0x90, 60, 100});
    // The 3 s that pass do not move the note: it goes to the edit position, 480. The check stops
    // before the length, which is left open here.
    Play(3000, {0x80, 60, 0});
    posted.RunAll();
    ASSERT_EQ(Contents().size(), 1U) << "a step-recorded note lands as it is played";
    EXPECT_TRUE(Contents()[0].starts_with("note 60 at 480 ")) << Contents()[0];
    EXPECT_EQ(Undo().GetUndo().GetUndoCaption(), "add note");
    EXPECT_FALSE(model->HoldsUndo()) << "each step note is an undo step of its own";

    StopRecording();
    EXPECT_FALSE(model->IsRecording());
    EXPECT_TRUE(model->PreparePlayer()) << "the step player went with the tear-down";
    StopRecording();
    EXPECT_TRUE(Undo().IsEnabled());
}

// A step recording plays nothing: it starts without an output, also with the
// pass-through on, but not without an input, nor after a refused Record.
TEST_F(RecordingTest, StepRecordingNeedsAnInputButNoOutput)
{
    kit.context.Services().SetRecordMode(1);
    devices.SetInputs({});
    EXPECT_FALSE(model->PreparePlayer());
    EXPECT_EQ(messages, Texts{"438 | Quillstave Vododava | 16"});
    devices.SetInputs({{"Keyboard", platform::MidiTechnology::Port}});

    messages.clear();
    devices.SetOutputs({});
    SetFlags([](ControlFlags& flags) { flags.passThrough = true; });
    // A plain Record is refused for want of an output. It must leave nothing behind that would
    // block the PreparePlayer below.
    model->Record();
    EXPECT_EQ(messages, Texts{"432 | Quillstave Vododava | 16"});
    messages.clear();
    ASSERT_TRUE(model->PreparePlayer());
    EXPECT_TRUE(model->IsRecording());
    EXPECT_EQ(messages, Texts{});
    Play(0, {0x90, 60, 100});
    Play(100, {0x80, 60, 0});
    posted.RunAll();
    EXPECT_EQ(Contents().size(), 1U);
    StopRecording();
}

TEST_F(RecordingTest, EveryTearDownGivesUndoBackExactlyOnce)
{
    // The order matters: destroying the model comes last, since no recording can be started after
    // it.
    const std::vector<std::pair<const char*, std::function<void()>>> tearDowns{
        {"stop", [this] { model->Stop(); }},
        {"stop and release", [this] { model->StopAndRelease(); }},
        {"close the input", [this] { model->CloseMidiInput(); }},
        {"a new song", [this] { kit.notifier.Notify(std::string("File.New"), std::string()); }},
        {"the model goes", [this] { model.reset(); }},
    };
    for (const auto& [name, tearDown] : tearDowns) {
        SCOPED_TRACE(name);
        if (!model) continue;
        StartRecording();
        // The key is left down, so each tear-down meets a take with a note still held.
        Play(0, {0x90, 60, 100});
        tearDown();
        posted.RunAll();
        EXPECT_TRUE(Undo().IsEnabled());
        // A second giving-back would leave undo on after one more switch-off.
        Undo().Enable(false);
        EXPECT_FALSE(Undo().IsEnabled());
        // Switching undo on again balances the switch-off above, so the next case starts from the
        // same state.
        Undo().Enable(true);
    }
}

} // namespace
} // namespace qs
