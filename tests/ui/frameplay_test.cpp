// The main window's player commands: Play sounds the song on the play device,
// the page's tracker follows on the window thread, and Stop stops at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <chrono>
#include <thread>

#include "common/playerstatus.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/itieable.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/playwindow.h"
#include "qscore/play/iplaywindowmodel.h"
#include "qscore/tools/musictoolmanager.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/memorymididevices.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"
#include "ui/songonpage.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

// Drives a real main window by command number against MIDI devices kept in memory. A test starts a
// run with DispatchCommand, lets ProcessUntil pump events until the effect shows, then reads what
// reached the first output. Command 322 both starts and stops playing, so a test that plays sends
// it in pairs.
class FramePlayTest : public ::testing::Test, public test::SongKit {
protected:
    FramePlayTest()
    {
        test::StartSongOnPage(*this);
        context.KeepToolManager(&tools);
        const auto track = AddTrack("Piano");
        const auto stave = SongKit::AddStave("Melody", 0, ClefType::Treble);
        // Sixteen notes laid end to end: the last starts at tick 15 * 240 = 3600 and ends at 3840,
        // which leaves a run time to be observed before the song is over.
        for (int i = 0; i < 16; ++i)
            AddNote({.tick = i * 240, .pitch = 35, .duration = 240, .stave = stave, .track = track});
        frame = MakeMainFrame(context, "", &interaction);
        // Handed over before any command is sent, so that every run writes to outputs whose
        // messages the test can read.
        Window().UseMidiDevices(devices);
        frame->resize(900, 700);
        frame->show();
        QApplication::processEvents();
    }
    ~FramePlayTest() override
    {
        // The window goes first, while the interaction, the devices and the tool manager it was
        // set up with still exist. The context belongs to a base class and outlives the members,
        // so its pointer to the tool manager is cleared before that member is destroyed.
        frame.reset();
        context.KeepToolManager(nullptr);
    }

    // The frame must exist here; a window of another type makes the reference cast throw
    // std::bad_cast.
    QSFrameWindow& Window() { return dynamic_cast<QSFrameWindow&>(*frame); }
    PageWindow& Page() { return Window().GetWorkWindow().GetPageWindow(); }
    // Runs the window thread until the condition holds; the limit only bounds a hang.
    template <typename Condition>
    bool ProcessUntil(Condition condition)
    {
        // The steady clock is used so that a change of the system time neither shortens nor
        // stretches the limit.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The condition is asked once more, so one that comes true in the last round still counts.
        // It is therefore evaluated again after success and must have no side effects.
        return condition();
    }
    QString TextOfPlay()
    {
        // The menu text is brought up to date first, since no menu is opened here to do it.
        Window().UpdateEnablers();
        for (auto* menu : frame->menuBar()->findChildren<QMenu*>()) {
            for (auto* action : menu->actions()) {
                // The label ends at the first tab, where the shortcut text begins. An action
                // without data gives 0 and cannot match.
                if (action->data().toInt() == 322) return action->text().section('\t', 0, 0);
            }
        }
        return {};
    }
    QAction* PauseAction()
    {
        for (auto* action : frame->findChildren<QAction*>())
            if (action->shortcut() == QKeySequence("Ctrl+U")) return action;
        return nullptr;
    }
    int NotesOn()
    {
        int on = 0;
        // The high four bits select note-on for all sixteen channels: 0x93 & 0xF0 is 0x90. A
        // note-on with velocity 0 means note-off in MIDI and is not counted.
        for (const auto& message : devices.Output(0)->Messages())
            if ((message.bytes[0] & 0xF0) == 0x90 && message.bytes[2] != 0) ++on;
        return on;
    }

    test::MemoryMidiDevices devices;
    MusicToolManager tools{&context, &notifier, {}};
    test::ScriptedUserInteraction interaction;
    std::unique_ptr<QMainWindow> frame;
};

TEST_F(FramePlayTest, PlaySoundsTheSongTheTrackerFollowsAndStopStopsAtOnce)
{
    (void)Page().BackBuffer();
    EXPECT_TRUE(Window().GetCommands().IsEnabled(323)) << "a player that is idle can record";
    EXPECT_FALSE(Window().GetCommands().IsEnabled(326)) << "nothing to pause";
    EXPECT_TRUE(Window().DispatchCommand(322));
    EXPECT_FALSE(Window().GetCommands().IsEnabled(323)) << "no recording while the song plays";
    EXPECT_EQ(context.Services().GetPlayerStatus(), PlayerStatus::Playing);
    // PauseAction is checked before TextOfPlay, because TextOfPlay calls UpdateEnablers itself and
    // would hide an action left stale by the start.
    QApplication::processEvents();
    ASSERT_NE(PauseAction(), nullptr);
    EXPECT_TRUE(PauseAction()->isEnabled()) << "Ctrl+U pauses without a menu opened first";
    EXPECT_EQ(TextOfPlay(), "&Stop");
    EXPECT_TRUE(Window().GetCommands().IsEnabled(326));
    EXPECT_TRUE(ProcessUntil([this] { return Page().IsTrackerDrawn(); }));
    EXPECT_GE(NotesOn(), 1);

    EXPECT_TRUE(Window().DispatchCommand(322));
    EXPECT_EQ(context.Services().GetPlayerStatus(), PlayerStatus::Stopped);
    // Counted after the stop has returned, so messages sent by the stop itself are included and
    // only later ones would fail the comparison.
    const auto heard = devices.Output(0)->Messages().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    QApplication::processEvents();
    EXPECT_EQ(devices.Output(0)->Messages().size(), heard) << "nothing plays after Stop";
    EXPECT_EQ(TextOfPlay(), "&Play");
    EXPECT_TRUE(interaction.Texts().empty());
    EXPECT_FALSE(Page().IsTrackerDrawn()) << "the tracker goes with the run";
}

TEST_F(FramePlayTest, PlayingWhereNothingCanBeHeardSaysSoOnceAndStillFollowsTheSong)
{
    devices.SetOutputs(
        {{"Built-in synthesizer", platform::MidiTechnology::Synth}, {"Port 14:0", platform::MidiTechnology::Port}});
    // The silent output still keeps the messages sent to it, so NotesOn can show below that the
    // run goes on.
    devices.Output(0)->SetSilent(true);
    (void)Page().BackBuffer();
    EXPECT_TRUE(Window().DispatchCommand(322));
    EXPECT_EQ(context.Services().GetPlayerStatus(), PlayerStatus::Playing);
    ASSERT_EQ(interaction.Texts().size(), 1U);
    const std::string said = interaction.Texts().front();
    EXPECT_NE(said.find("No sound output could be opened"), std::string::npos) << said;
    EXPECT_NE(said.find("0 Built-in synthesizer"), std::string::npos) << said;
    EXPECT_NE(said.find("1 Port 14:0"), std::string::npos) << said;
    EXPECT_TRUE(ProcessUntil([this] { return Page().IsTrackerDrawn(); })) << "the run goes on";
    EXPECT_GE(NotesOn(), 1);
    // Ends the first run; the next 322 then starts a second one instead of stopping this one.
    EXPECT_TRUE(Window().DispatchCommand(322));
    // Said once: the next run plays without a word.
    EXPECT_TRUE(Window().DispatchCommand(322));
    EXPECT_EQ(context.Services().GetPlayerStatus(), PlayerStatus::Playing);
    EXPECT_EQ(interaction.Texts().size(), 1U);
    EXPECT_TRUE(Window().DispatchCommand(322));
}

TEST_F(FramePlayTest, ResetDevicesWaitsForThePlayerAndTheNextRunPlaysAgain)
{
    (void)Page().BackBuffer();
    EXPECT_TRUE(Window().GetCommands().IsEnabled(462));
    EXPECT_TRUE(Window().DispatchCommand(322));
    EXPECT_FALSE(Window().DispatchCommand(462)) << "the devices are not reset under a run";
    EXPECT_TRUE(Window().DispatchCommand(322));
    EXPECT_TRUE(Window().DispatchCommand(462));
    // Taken after the reset, so notes from the first run cannot satisfy the wait below.
    const int heard = NotesOn();
    EXPECT_TRUE(Window().DispatchCommand(322));
    EXPECT_EQ(context.Services().GetPlayerStatus(), PlayerStatus::Playing);
    EXPECT_TRUE(ProcessUntil([this, heard] { return NotesOn() > heard; })) << "the outputs open afresh";
    EXPECT_TRUE(Window().DispatchCommand(322));
}

TEST_F(FramePlayTest, NotesShownWhileRecordingAppearOnThePageAsTheyArePlayed)
{
    devices.SetInputs({{"Keyboard", platform::MidiTechnology::Port}});
    song->SetCurrentTrack(song->GetTracks().front());
    // A copy is changed and handed back whole, so the other flags keep their values and the shared
    // object is not altered in place.
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->showNotesWhileRecording = true;
    context.Services().SetControlFlags(std::move(flags));
    (void)Page().BackBuffer();
    // The baseline is taken with the page already drawn; otherwise the song's own notes could pass
    // for played ones.
    const int shown = DisplayListOf(context)->GetCount();

    EXPECT_TRUE(Window().DispatchCommand(323));
    // The input may be null until recording opens it, hence the pointer test first and an
    // assertion before anything is fed.
    ASSERT_TRUE(ProcessUntil([this] { return devices.Input(0) && devices.Input(0)->IsStarted(); }));
    // Two separate notes: 76 is held from 0 to 400 and 79 from 500 to 900.
    devices.Input(0)->Feed(0, {0x90, 76, 100});
    devices.Input(0)->Feed(400, {0x80, 76, 0});
    devices.Input(0)->Feed(500, {0x90, 79, 100});
    devices.Input(0)->Feed(900, {0x80, 79, 0});
    EXPECT_TRUE(ProcessUntil([this, shown] { return DisplayListOf(context)->GetCount() > shown; }))
        << "the played notes are drawn while the recording runs";
    EXPECT_TRUE(Window().GetPlayWindow().GetModel()->IsRecording());
    EXPECT_FALSE(Window().GetCommands().IsEnabled(24321)) << "undo waits for the take to land";
    (void)Page().BackBuffer();
    frame->grab().save(QString::fromStdString(test::ShownPicture("frame_notes_shown_while_recording").string()));

    Window().GetPlayWindow().OnCommand(325); // the stop button
    // The take lands after the stop, so the undo check waits until the model has let go of the
    // MIDI input.
    EXPECT_TRUE(ProcessUntil([this] { return !Window().GetPlayWindow().GetModel()->HasMidiInput(); }));
    EXPECT_TRUE(Window().GetCommands().IsEnabled(24321)) << "the landed take is one undo step";
    EXPECT_TRUE(interaction.Texts().empty());
}

// Rewind, from the menu or the player bar, during a take with the song
// playing along leaves the take running, and what was played lands.
TEST_F(FramePlayTest, RewindDuringATakeDoesNotEndIt)
{
    devices.SetInputs({{"Keyboard", platform::MidiTechnology::Port}});
    song->SetCurrentTrack(song->GetTracks().front());
    const auto* model = Window().GetPlayWindow().GetModel();
    EXPECT_TRUE(Window().DispatchCommand(323));
    ASSERT_TRUE(ProcessUntil([this] { return devices.Input(0) && devices.Input(0)->IsStarted(); }));
    ASSERT_TRUE(model->IsRecording());
    // The key goes down before both rewinds and comes up after them, so the note lands whole only
    // if the take runs through.
    devices.Input(0)->Feed(0, {0x90, 76, 100});
    Window().DispatchCommand(327);
    Window().GetPlayWindow().OnCommand(327); // the rewind button
    QApplication::processEvents();
    EXPECT_TRUE(model->IsRecording());
    EXPECT_TRUE(model->IsPlaying());
    devices.Input(0)->Feed(400, {0x80, 76, 0});

    Window().GetPlayWindow().OnCommand(325); // the stop button
    EXPECT_TRUE(ProcessUntil([model] { return !model->HasMidiInput(); }));
    int recorded = 0;
    for (const auto& [key, object] : song->GetNoteList()) {
        // The cast gives null for objects that are not tieable, and AsNote drops tieable ones that
        // are not notes.
        const auto* note = dynamic_cast<const ITieable*>(object.get());
        if (note && AsNote(*note) && note->GetMidiPitch() == 76) ++recorded;
    }
    EXPECT_EQ(recorded, 1) << "the take landed";
}

TEST_F(FramePlayTest, AStartThatAsksForDefaultDevicesChoosesThemOnceAndSaysSo)
{
    // The fixture's window has already started without the request, so it is replaced by one made
    // after the setting is in place.
    frame.reset();
    devices.SetOutputs({{"Port", platform::MidiTechnology::Port}, {"Synth", platform::MidiTechnology::Synth}});
    context.Services().GetConfig()->SetBool("configure.mididevices", true);
    frame = MakeMainFrame(context, "", &interaction);
    Window().UseMidiDevices(devices);
    // The synthesizer is second in the list, so 1 shows it was chosen by its kind and not by its
    // position.
    EXPECT_EQ(context.Services().GetControlFlags()->playerDevice, 1);
    // The fallback -9 differs from the expected number, so a missing entry fails; the fallback
    // true below likewise demands that false was really written.
    EXPECT_EQ(context.Services().GetConfig()->GetInt("NotePlayer.Device", -9), 1);
    EXPECT_FALSE(context.Services().GetConfig()->GetBool("configure.mididevices", true));
    // Asserted because size() - 3 is unsigned and would wrap to a huge index with fewer prompts.
    ASSERT_GE(interaction.Prompts().size(), 3U);
    const auto& prompts = interaction.Prompts();
    EXPECT_EQ(prompts[prompts.size() - 3].text, "MIDI out device set to Synth (device no 1).");
    EXPECT_EQ(prompts.back().icon, platform::MessageIcon::Information);
}

} // namespace
} // namespace qs
