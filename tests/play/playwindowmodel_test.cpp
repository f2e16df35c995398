// The play window model: runs start, pause and stop on the window thread,
// the timer's reports reach it posted there, and the position is published.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "common/playerstatus.h"
#include "platform/threadtimer.h"
#include "qscore/context/config.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/play/playwindowmodel.h"
#include "qscore/song/songmarkers.h"
#include "testsupport/kitmarkers.h"
#include "testsupport/logcapture.h"
#include "testsupport/manualtimer.h"
#include "testsupport/memorymididevices.h"
#include "testsupport/postedcalls.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

using Texts = std::vector<std::string>;

using test::PostedCalls;

// Fixture in which the test's thread is the window thread: timer reports land in posted and take
// effect when the test calls posted.Run, so the state between a report and its handling can be
// checked. Through timer_ the test moves the clock, 20 ms a fire.
class PlayWindowModelTest : public ::testing::Test {
protected:
    PlayWindowModelTest()
    {
        // The member initialisers run before this body, so the model already exists and has its
        // context when the song is shown and the handlers are connected.
        kit.ShowSong();
        kit.context.EditSettings().SetCrotchetDuration(240);
        connections.emplace_back(kit.notifier.ConnectKey("Play.Tick", false, [this](const std::string& value) {
            std::lock_guard lock(mutex);
            ticks.push_back(value);
        }));
        connections.emplace_back(kit.notifier.ConnectPlayerStatus([this](PlayerStatus status) {
            std::lock_guard lock(mutex);
            statuses.push_back(status);
        }));
    }

    std::unique_ptr<PlayWindowModel> MakeModel(PlayWindowModel::TimerMaker makeTimer)
    {
        auto made = std::make_unique<PlayWindowModel>(
            [this](const std::variant<int, std::string>& message, const std::string& caption, int style) {
                // A message is either a number or a text. Both are written as message, caption and
                // style into one list, which keeps the order in which they were shown.
                const auto* id = std::get_if<int>(&message);
                messages.push_back((id ? std::to_string(*id) : std::get<std::string>(message)) + " | " + caption +
                                   " | " + std::to_string(style));
            },
            PlayWindowModel::Services{&manager, std::move(makeTimer),
                                      [this](std::function<void()> call) { posted.Post(std::move(call)); }});
        made->SetContext(&kit.context, &kit.notifier);
        return made;
    }
    PlayWindowModel::TimerMaker ManualTimers()
    {
        // The maker gives the timer away and keeps a raw pointer. timer_ follows the newest timer
        // made, which matters after a resume, when the run gets a new one and an earlier pointer
        // must not be used.
        return [this] {
            auto timer = std::make_unique<test::ManualTimer>();
            timer_ = timer.get();
            return timer;
        };
    }
    void AddNote(Tick tick, NotePitch pitch = 35)
    {
        kit.AddNote({.tick = tick, .pitch = pitch, .duration = 240, .stave = stave, .track = track});
    }
    // The note-ons and note-offs the play device heard, as "on 60" / "off 60".
    Texts Notes() const
    {
        Texts notes;
        for (const auto& message : devices.Output(0)->Messages()) {
            const int kind = message.bytes[0] & 0xF0;
            if (kind == 0x90 && message.bytes[2] != 0) notes.push_back("on " + std::to_string(message.bytes[1]));
            // MIDI lets a note-on with velocity 0 stand for a note-off, so both forms read as off.
            if (kind == 0x80 || (kind == 0x90 && message.bytes[2] == 0))
                notes.push_back("off " + std::to_string(message.bytes[1]));
        }
        return notes;
    }
    void SetFlags(const std::function<void(ControlFlags&)>& change)
    {
        // The flags are copied, changed and put back whole, so a change adds to what earlier calls
        // set, and a holder of the old object sees no change.
        auto flags = std::make_shared<ControlFlags>(*kit.context.Services().GetControlFlags());
        change(*flags);
        kit.context.Services().SetControlFlags(std::move(flags));
    }

    test::SongKit kit;
    std::shared_ptr<Stave> stave = kit.AddStave("Upper", 0, ClefType::Treble);
    std::shared_ptr<Track> track = kit.AddTrack({.channel = 0, .velocity = 100});
    test::MemoryMidiDevices devices;
    play::MidiDeviceManager manager{devices};
    PostedCalls posted;
    test::ManualTimer* timer_{nullptr};
    Texts messages;
    std::mutex mutex;
    Texts ticks;
    std::vector<PlayerStatus> statuses;
    std::vector<boost::signals2::scoped_connection> connections;
    // Declared last: it uses manager, posted and timer_, which have to be initialised before it
    // and to outlive it.
    std::unique_ptr<PlayWindowModel> model = MakeModel(ManualTimers());
};

TEST_F(PlayWindowModelTest, ARunPlaysTheSongAndTearsItselfDownWhenTheBlockIsUsedUp)
{
    AddNote(0, 35);
    AddNote(240, 36);
    ASSERT_TRUE(model->PlaySong(-1, -1));
    EXPECT_TRUE(model->IsPlaying());
    EXPECT_TRUE(model->HasMidiOutput());
    EXPECT_TRUE(model->IsTimerRunning());
    EXPECT_EQ(statuses, std::vector<PlayerStatus>{PlayerStatus::Playing});

    // 500 ms to a crotchet at 20 ms a tick; the last tick pauses, stops its timer and reports.
    timer_->Fire(100);
    // The music ends at tick 480, which is 1000 ms or fire 50; the fires after that find the timer
    // stopped.
    EXPECT_FALSE(timer_->IsRunning());
    EXPECT_EQ(Notes(), (Texts{"on 60", "off 60", "on 62", "off 62"}));
    EXPECT_TRUE(model->IsPlaying()) << "the report waits for the window thread";
    posted.Run();
    EXPECT_FALSE(model->IsPlaying());
    EXPECT_FALSE(model->HasPlayer());
    EXPECT_FALSE(model->HasMidiOutput());
    EXPECT_EQ(statuses, (std::vector<PlayerStatus>{PlayerStatus::Playing, PlayerStatus::Stopped}));
}

TEST_F(PlayWindowModelTest, PositionReportsMergeIntoOnePostedCallThatPublishesTheNewestTick)
{
    AddNote(0);
    // The second note, 10 seconds in, keeps the run from ending by itself during the test.
    AddNote(4800);
    ASSERT_TRUE(model->PlaySong(-1, -1));
    timer_->Fire(30); // three reports, at 200, 400 and 600 ms
    EXPECT_TRUE(ticks.empty());
    // Run returns how many calls it ran: three reports left one call in the queue, which publishes
    // the newest time alone. In ticks that is 600 / 500 * 240 = 288.
    EXPECT_EQ(posted.Run(), 1);
    EXPECT_EQ(ticks, Texts{"288"}) << "600 ms at 120 crotchets a minute";
    model->Stop();
}

TEST_F(PlayWindowModelTest, PlayFromAndToMarkersBoundTheRun)
{
    AddNote(0, 35);
    AddNote(1920, 36);
    AddNote(2400, 37);
    auto& markers = kit.song->GetMarkers();
    markers.SetPlaced(PlayMarkerKind::PlayFrom, true);
    // The note at tick 0 lies before the marker and stays silent. The last one ends at 2640, 720
    // ticks or 1500 ms after the start, so 75 fires are enough.
    test::SetMarkerTick(markers, PlayMarkerKind::PlayFrom, 1920);
    ASSERT_TRUE(model->PlaySong(-1, -1));
    timer_->Fire(100);
    EXPECT_EQ(Notes(), (Texts{"on 62", "off 62", "on 64", "off 64"})) << "from the marker to the song's end";
}

TEST_F(PlayWindowModelTest, PlayRefusesWithTheReasonAndHoldsNothing)
{
    // The model is taken out of its stopped state first, so that a refusal which changed that
    // state would show at the end.
    model->SetStopped(false);
    EXPECT_FALSE(model->PlaySong(-1, -1));
    EXPECT_EQ(messages, Texts{"448 | Quillstave Vododava | 0"});

    messages.clear();
    AddNote(0);
    devices.SetOutputs({});
    EXPECT_FALSE(model->PlaySong(-1, -1));
    EXPECT_EQ(messages, Texts{"432 | Quillstave Vododava | 16"});
    EXPECT_FALSE(model->HasPlayer());
    EXPECT_FALSE(model->IsStopped()) << "a refusal changes no state";
}

TEST_F(PlayWindowModelTest, StartBeatMessageComesFirstEvenWhenTheRunFails)
{
    kit.config->SetInt("Play.ShowStartBeat", 1);
    // The song is empty, so the run is refused, but the message with the ticks as passed in has
    // already been shown.
    EXPECT_FALSE(model->PlaySong(-1, 480));
    EXPECT_EQ(
        messages,
        (Texts{"start tick -1 end tick 480 recorder play from -1 to -1 | starting player in PlayWindowModel::Play | 0",
               "448 | Quillstave Vododava | 0"}));
}

TEST_F(PlayWindowModelTest, ATimerThatWillNotStartStopsTheRunAndClosesTheOutputs)
{
    model = MakeModel([] { return nullptr; });
    AddNote(0);
    // The metronome is switched on so that its output is wanted too; otherwise the last check
    // would say nothing about closing it again.
    SetFlags([](ControlFlags& flags) { flags.metronomeMode = 2; });
    EXPECT_FALSE(model->PlaySong(-1, -1));
    EXPECT_EQ(messages, Texts{"344 | Quillstave Vododava | 16"});
    EXPECT_FALSE(model->IsPlaying());
    EXPECT_FALSE(model->HasPlayer());
    EXPECT_FALSE(model->HasMidiOutput());
    EXPECT_FALSE(model->HasMetronomeOutput());
}

TEST_F(PlayWindowModelTest, TheRunsTimerWaitsTheStartDelayForItsFirstTick)
{
    kit.config->SetInt("Play.TimerStartDelayMS", 150);
    model = MakeModel(ManualTimers());
    AddNote(0);
    ASSERT_TRUE(model->PlaySong(-1, -1));
    EXPECT_EQ(timer_->FirstDue(), std::chrono::milliseconds(150));
    EXPECT_EQ(timer_->Period(), std::chrono::milliseconds(20));
    model->Pause();
    // The first Pause halts the run, the second resumes it, and timer_ then points at the new
    // timer.
    model->Pause();
    EXPECT_EQ(timer_->FirstDue(), std::chrono::milliseconds(150)) << "a resumed run's new timer waits it too";
    model->Stop();
}

TEST_F(PlayWindowModelTest, PauseSilencesAndResumesFromTheSameTime)
{
    AddNote(0, 35);
    AddNote(480, 36);
    ASSERT_TRUE(model->PlaySong(-1, -1));
    // Five fires are 100 ms: key 60 sounds, and key 62 is due only at 1000 ms. The pause sends the
    // note-offs of both.
    timer_->Fire(5);
    model->Pause();
    EXPECT_TRUE(model->IsPaused());
    EXPECT_FALSE(model->IsTimerRunning());
    EXPECT_EQ(Notes(), (Texts{"on 60", "off 60", "off 62"})) << "every note-off of the block at the pause";

    model->JumpToTick(960);
    EXPECT_TRUE(model->IsPaused()) << "no jump while paused";
    model->Pause();
    EXPECT_FALSE(model->IsPaused());
    EXPECT_TRUE(model->IsTimerRunning());
    timer_->Fire(100);
    posted.Run();
    // After the resume key 60 is not struck again, as its note-on lies before 100 ms; its note-off
    // at 500 ms is sent a second time, and key 62 plays in full.
    EXPECT_EQ(Notes(), (Texts{"on 60", "off 60", "off 62", "off 60", "on 62", "off 62"}));
    EXPECT_FALSE(model->IsPlaying());
}

TEST_F(PlayWindowModelTest, StopReleasesSoundingNotesAndPlayWhilePlayingStops)
{
    AddNote(0, 35);
    ASSERT_TRUE(model->PlaySong(-1, -1));
    // One fire sounds the note. Its own note-off is due at 500 ms, so the early one seen below
    // comes from the stop.
    timer_->Fire(1);
    EXPECT_EQ(Notes(), Texts{"on 60"});
    EXPECT_TRUE(model->PlaySong(-1, -1)) << "Play while playing is Stop";
    EXPECT_EQ(Notes(), (Texts{"on 60", "off 60"}));
    EXPECT_FALSE(model->IsPlaying());
    EXPECT_TRUE(model->IsStopped());
    EXPECT_FALSE(model->HasMidiOutput());
}

// A synthesizer that found no sound output is kept: play after play, as a
// peer's flood of play commands gives them, does not make it again (loading
// its sound font each time) nor say again that nothing can be heard. A reset
// of the devices tries it afresh.
TEST_F(PlayWindowModelTest, AnOutputNobodyHearsIsOpenedOnceAndSaidOnceUntilTheDevicesAreReset)
{
    AddNote(0, 35);
    devices.Output(0)->SetSilent(true);
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(model->PlaySong(-1, -1));
        EXPECT_TRUE(model->PlaySong(-1, -1)) << "stops";
        EXPECT_FALSE(model->HasMidiOutput());
    }
    EXPECT_EQ(devices.OutputOpens(0), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("No sound output could be opened"), std::string::npos) << messages[0];

    model->ResetMidiInput();
    ASSERT_TRUE(model->PlaySong(-1, -1));
    EXPECT_EQ(devices.OutputOpens(0), 2);
    EXPECT_TRUE(model->PlaySong(-1, -1));
    EXPECT_EQ(messages.size(), 1u);

    // An output that is heard closes with its run, as before.
    devices.Output(0)->SetSilent(false);
    // This reset lets go of the silent output still kept. From then on each of the two runs opens
    // the device and closes it again: 2 + 2 = 4 openings.
    model->ResetMidiInput();
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(model->PlaySong(-1, -1));
        EXPECT_TRUE(model->PlaySong(-1, -1));
    }
    EXPECT_EQ(devices.OutputOpens(0), 4);
}

// A stop asked for (a song opened, the pane hidden) ends the run at the next
// tick; the notes still sounding are released as the run goes.
TEST_F(PlayWindowModelTest, ARequestedStopReleasesTheSoundingNotes)
{
    AddNote(0, 35);
    ASSERT_TRUE(model->PlaySong(-1, -1));
    timer_->Fire(1);
    // RequestStop only leaves a request; the next fire acts on it, and the posted report takes the
    // run down.
    model->RequestStop();
    EXPECT_TRUE(model->IsStopRequested());
    timer_->Fire(1);
    posted.Run();
    EXPECT_FALSE(model->IsPlaying());
    EXPECT_FALSE(model->HasPlayer());
    EXPECT_EQ(Notes(), (Texts{"on 60", "off 60"}));
}

TEST_F(PlayWindowModelTest, WithAutoRepeatASongPlayedToItsEndStartsAgainButAStopEndsIt)
{
    Texts finished;
    connections.emplace_back(kit.notifier.ConnectKey(
        "Play.Finish", false, [&finished](const std::string& value) { finished.push_back(value); }));
    AddNote(0, 35);
    SetFlags([](ControlFlags& flags) { flags.playAutoRepeat = true; });
    ASSERT_TRUE(model->PlaySong(-1, -1));
    timer_->Fire(100);
    posted.Run();
    EXPECT_TRUE(model->IsPlaying()) << "round again";
    // timer_ now drives the repeated round, which plays the note a second time and leaves its own
    // end report in the queue.
    timer_->Fire(100);
    EXPECT_EQ(Notes(), (Texts{"on 60", "off 60", "on 60", "off 60"}));

    // A stop the user asked for is the end.
    model->RequestStop();
    // The repeated round has used up its block and stopped its timer, so this fire adds nothing.
    // It is the waiting end report that Run handles next, and the stop asked for in the meantime
    // keeps it from starting another round.
    timer_->Fire(1);
    posted.Run();
    EXPECT_FALSE(model->IsPlaying());

    // Without auto repeat the end is announced instead.
    SetFlags([](ControlFlags& flags) { flags.playAutoRepeat = false; });
    ASSERT_TRUE(model->PlaySong(-1, -1));
    timer_->Fire(100);
    posted.Run();
    EXPECT_FALSE(model->IsPlaying());
    // A single entry shows that neither the repeated rounds nor the requested stop were announced;
    // the value is the song's current tick.
    EXPECT_EQ(finished, Texts{std::to_string(kit.song->GetMarkers().GetCurrentTick())});
}

TEST_F(PlayWindowModelTest, AStopReportOfAnEarlierRunDoesNotStopTheNextOne)
{
    AddNote(0);
    AddNote(4800);
    ASSERT_TRUE(model->PlaySong(-1, -1));
    model->RequestStop();
    timer_->Fire(1); // reports the stop; the call waits in the queue
    // Stop ends the first run while its report is still queued. The report is then handled during
    // the second run and must not be taken as that run's own.
    model->Stop();
    ASSERT_TRUE(model->PlaySong(-1, -1));
    posted.Run();
    EXPECT_TRUE(model->IsPlaying());
    model->Stop();
}

TEST_F(PlayWindowModelTest, APostedReportAfterTheModelIsGoneDoesNothing)
{
    AddNote(0);
    ASSERT_TRUE(model->PlaySong(-1, -1));
    model->RequestStop();
    timer_->Fire(1);
    // The queue outlives the model, so the call left in it must not touch a model that is gone.
    // Run returns 1 because the call itself does run.
    model.reset();
    EXPECT_EQ(posted.Run(), 1);
}

TEST_F(PlayWindowModelTest, ANewSongStopsTheRun)
{
    AddNote(0);
    ASSERT_TRUE(model->PlaySong(-1, -1));
    // The model hears this through the notifier passed to SetContext and stops at once, with no
    // fire and no posted call needed.
    kit.notifier.Notify("File.New", "");
    EXPECT_FALSE(model->IsPlaying());
    EXPECT_FALSE(model->HasPlayer());
}

TEST_F(PlayWindowModelTest, RewindGoesToThePlayFromMarkerThenMovesItToTheStart)
{
    auto& markers = kit.song->GetMarkers();
    markers.SetPlaced(PlayMarkerKind::PlayFrom, true);
    test::SetMarkerTick(markers, PlayMarkerKind::PlayFrom, 960);
    markers.SetCurrentTick(480);

    // The current tick 480 is not at the marker, so the first rewind goes to 960 and leaves the
    // marker there. The second finds the current tick on the marker and moves both to 0. The
    // third, already at 0, still publishes the position.
    model->Reposition();
    EXPECT_EQ(ticks, Texts{"960"});
    EXPECT_EQ(markers.GetCurrentTick(), 960);
    model->Reposition();
    EXPECT_EQ(test::MarkerTickOf(markers, PlayMarkerKind::PlayFrom), 0);
    EXPECT_EQ(markers.GetCurrentTick(), 0);
    model->Reposition();
    EXPECT_EQ(ticks, (Texts{"960", "0", "0"}));
    EXPECT_EQ(test::MarkerTickOf(markers, PlayMarkerKind::PlayFrom), 0);
}

TEST_F(PlayWindowModelTest, TheMetronomeSoundsOnThePlayDeviceOnlyWhenAllOutputGoesThere)
{
    AddNote(0);
    AddNote(4800);
    SetFlags([](ControlFlags& flags) { flags.metronomeMode = 2; });
    ASSERT_TRUE(model->PlaySong(-1, -1));
    EXPECT_TRUE(model->HasMetronomeOutput());
    model->Stop();
    EXPECT_FALSE(model->HasMetronomeOutput());

    // metronomeMode stays 2, since SetFlags starts from the present flags; only allMidiOutput
    // differs from the first run.
    SetFlags([](ControlFlags& flags) { flags.allMidiOutput = false; });
    ASSERT_TRUE(model->PlaySong(-1, -1));
    EXPECT_FALSE(model->HasMetronomeOutput());
    model->Stop();
}

TEST_F(PlayWindowModelTest, ResetSilencesAndLetsGoOfTheOutputs)
{
    model->ResetMidiInput(); // nothing held: nothing happens
    EXPECT_EQ(devices.Output(0)->ResetCount(), 0);
    ASSERT_TRUE(model->OpenPlayOutput());
    model->ResetMidiInput();
    EXPECT_EQ(devices.Output(0)->ResetCount(), 1);
    EXPECT_FALSE(model->HasMidiOutput());
}

TEST_F(PlayWindowModelTest, ACachingPlayDeviceIsAskedForTheRunsPatchesOnceItIsOpen)
{
    // Patch 0 on channels 0 and 2, patch 40 on channel 1, and a drum track on channel 9.
    track->SetPatch(0);
    kit.AddTrack({.channel = 2, .patch = 0});
    kit.AddTrack({.channel = 1, .patch = 40});
    kit.AddTrack({.channel = 9, .patch = 5});
    // The up-beat click gets a patch and a channel that no track here uses, so that its bit shows
    // apart from theirs.
    kit.config->SetInt("Metronome.UpPatch", 12);
    kit.config->SetInt("Metronome.UpChannel", 3);
    AddNote(0);
    SetFlags([](ControlFlags& flags) {
        flags.usePatchCaches = 4 | 1 | 2; // on play; melodic and drum patches
        flags.patchBank = 3;
        flags.drumPatchBank = 7;
        flags.drumPatch = 1 << 9;
    });
    ASSERT_TRUE(model->PlaySong(-1, -1));
    model->Stop();
    EXPECT_TRUE(devices.Output(0)->CacheRequests().empty()) << "a device without a patch cache is asked nothing";

    devices.Output(0)->SetCaching(true);
    ASSERT_TRUE(model->PlaySong(-1, -1));
    model->Stop();
    const auto requests = devices.Output(0)->CacheRequests();
    ASSERT_EQ(requests.size(), 2U);
    platform::IMidiOutput::PatchCache melodic{};
    // The array is indexed by patch, and bit n stands for channel n: channels 0 and 2 give 1 + 4 =
    // 0b101. The entry for patch 5, used on channel 9 alone, stays 0.
    melodic[0] = 0b101;   // the tracks' and the down-beat's patch 0
    melodic[40] = 0b10;   // channel 1
    melodic[12] = 0b1000; // the up-beat click
    EXPECT_EQ(requests[0].bank, 3);
    EXPECT_FALSE(requests[0].drums);
    EXPECT_EQ(requests[0].patches, melodic) << "the drum channel asks for no patch";
    EXPECT_EQ(requests[1].bank, 7);
    EXPECT_TRUE(requests[1].drums);
    // In the drum request an entry holds the drum channels, here bit 9, and the first and last
    // entries carry the same value.
    EXPECT_EQ(requests[1].patches[0], 1 << 9);
    EXPECT_EQ(requests[1].patches[127], 1 << 9);
}

TEST_F(PlayWindowModelTest, ARecordingWithTheMetronomeAloneCachesOnTheMetronomesDevice)
{
    devices.SetInputs({{"Keyboard", platform::MidiTechnology::Port}});
    kit.song->SetCurrentTrack(track);
    devices.Output(0)->SetCaching(true);
    SetFlags([](ControlFlags& flags) {
        // Bit 32 takes the place of the 4 used for playing, and without the 2 for drum patches a
        // single request is expected.
        flags.usePatchCaches = 32 | 1;
        flags.metronomeMode = 1;
    });
    model->Record();
    EXPECT_EQ(devices.Output(0)->CacheRequests().size(), 1U);
    model->Stop();
    posted.RunAll();
}

TEST_F(PlayWindowModelTest, ResetLetsGoOfThePassThroughAndEndsARecordingInItsCountIn)
{
    devices.SetInputs({{"Keyboard", platform::MidiTechnology::Port}});
    kit.song->SetCurrentTrack(track);
    // The count-in holds the recording back: Record has opened the input and switched undo off,
    // but IsRecording is still false when the reset comes.
    kit.config->SetInt("Metronome.CountIn", 2);
    SetFlags([](ControlFlags& flags) {
        flags.passThrough = true;
        flags.metronomeMode = 1;
    });
    model->Record();
    ASSERT_TRUE(model->HasMidiInput());
    ASSERT_FALSE(model->IsRecording()) << "still counting in";
    ASSERT_FALSE(kit.undoManager.IsEnabled());
    // The count is taken here so that only resets made from this point on are compared. Metronome
    // and pass-through both use output 0, hence two more.
    const int resets = devices.Output(0)->ResetCount();

    model->ResetMidiInput();
    posted.RunAll();
    EXPECT_FALSE(model->HasMidiInput());
    EXPECT_TRUE(kit.undoManager.IsEnabled()) << "the recording ended";
    EXPECT_EQ(devices.Output(0)->ResetCount(), resets + 2) << "the metronome's and the pass-through's";
    EXPECT_FALSE(devices.Input(0)->Feed(0, {0x90, 60, 100})) << "the input is stopped";
}

// A real timer thread: reports are raised there and only posted; the test's
// thread is the window thread that runs them.
TEST_F(PlayWindowModelTest, ARunOnTheTimerThreadEndsOnTheWindowThread)
{
    kit.config->SetInt("Play.TimerIntervalMS", 1);
    // This maker does not set timer_, so the test must not use it; time passes by itself, a tick a
    // millisecond.
    model = MakeModel([] { return std::make_unique<platform::ThreadTimer>(); });
    kit.AddNote({.tick = 0, .pitch = 35, .duration = 24, .stave = stave, .track = track});
    kit.AddNote({.tick = 24, .pitch = 36, .duration = 24, .stave = stave, .track = track});
    ASSERT_TRUE(model->PlaySong(-1, -1));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (model->IsPlaying() && std::chrono::steady_clock::now() < giveUp) {
        // The end of the run waits in the queue until this thread runs it, so without this call
        // IsPlaying would stay true until the 60 seconds are over.
        posted.Run();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(model->IsPlaying());
    EXPECT_EQ(Notes(), (Texts{"on 60", "off 60", "on 62", "off 62"}));
}

TEST(MidiDeviceManagerTest, HoldersShareAnOpenDeviceAndAFailedOpenIsLogged)
{
    test::MemoryMidiDevices devices;
    play::MidiDeviceManager manager(devices);
    auto first = manager.OpenOutputDevice(-1);
    const auto second = manager.OpenOutputDevice(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second) << "the default is output 0, opened once";
    const std::weak_ptr<platform::IMidiOutput> kept = first;
    // The other holder, second, still has the device, so letting go of first must not close it.
    first.reset();
    EXPECT_FALSE(kept.expired());

    test::LogCapture log;
    // Number 5 names no output of these devices, so the open yields nothing to hold and an error
    // is logged instead.
    EXPECT_FALSE(manager.OpenOutputDevice(5));
    const auto records = log.Records();
    EXPECT_TRUE(std::ranges::any_of(records, [](const auto& record) {
        return record.message.starts_with("error ") && record.message.ends_with(" opening MIDI output");
    }));
}

} // namespace
} // namespace qs
