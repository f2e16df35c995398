// MIDI Devices: the lists the dialog shows, the device each choice stores
// (by its place in the list, so two devices of one name stay apart), the
// question on mixed outputs and what the Default button picks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/editors/settings/mididevicechoice.h"
#include "qscore/editors/settings/mididevicelists.h"
#include "testsupport/editors/scoredialogsfixture.h"
#include "testsupport/memorymididevices.h"

namespace qs::test {
namespace {

using dlg::MidiDeviceArgs;
using dlg::MidiDeviceEntry;
using platform::MidiCaps;
using platform::MidiTechnology;

class MidiDeviceChoiceTest : public ScoreDialogsFixture {
protected:
    MidiDeviceChoiceTest()
    {
        // Places 0 to 2 match the device numbers, and the default output follows at place 3 with
        // device number -1. The tests below rely on this numbering. Two outputs share a name, so a
        // lookup by name could not tell place 1 from place 2.
        devices.SetOutputs(
            {{"Synth", MidiTechnology::Synth}, {"Port", MidiTechnology::Port}, {"Port", MidiTechnology::Port}});
        devices.SetInputs({{"Keyboard", MidiTechnology::Port}});
    }

    MemoryMidiDevices devices;
};

TEST_F(MidiDeviceChoiceTest, TheListsShowTheDevicesInOrderAndTheDefaultOutputLast)
{
    EXPECT_EQ(dlg::ListMidiOutDevices(devices),
              (std::vector<MidiDeviceEntry>{{0, "Synth"}, {1, "Port"}, {2, "Port"}, {-1, "Default output (Synth)"}}));
    EXPECT_EQ(dlg::ListMidiInDevices(devices), (std::vector<MidiDeviceEntry>{{0, "Keyboard"}}));
}

TEST_F(MidiDeviceChoiceTest, EachChoiceStoresTheDeviceAtItsPlaceAndNoChoiceKeepsTheOld)
{
    ControlFlags flags;
    flags.playerDevice = 2;
    flags.passThroughDevice = 7; // no longer there
    flags.metronomeDevice = -1;
    // Bit 2 switches the metronome on for playing and bit 1 for recording; 4 belongs to neither.
    // Swapping the two switches below has to give 4 | 1.
    flags.metronomeMode = 4 | 2;
    MidiDeviceArgs args = dlg::FillMidiDeviceArgs(flags, devices);
    EXPECT_EQ(args.playerDevice.selIndex, 2);
    // Device 7 has no entry, so nothing is selected. Applying the record then leaves the 7 in the
    // flags instead of overwriting it with -1, which would mean the default output.
    EXPECT_EQ(args.passThroughDevice.selIndex, -1);
    EXPECT_EQ(args.metronomeDevice.selIndex, 3);
    EXPECT_TRUE(args.metronomeOnPlay);
    EXPECT_FALSE(args.metronomeOnRecord);

    args.notePlayerDevice.SelectIndex(1); // the first "Port"
    args.metronomeOnRecord = true;
    args.metronomeOnPlay = false;
    // Only one input is listed, so place 5 has no entry to take a device from. It is handled like
    // no choice, and the 5 never reaches the flags.
    args.recordDevice.selIndex = 5; // a place the list does not have
    dlg::ApplyMidiDeviceArgs(args, flags);
    EXPECT_EQ(flags.playerDevice, 2);
    EXPECT_EQ(flags.passThroughDevice, 7);
    EXPECT_EQ(flags.metronomeDevice, -1);
    EXPECT_EQ(flags.notePlayerDevice, 1);
    EXPECT_EQ(flags.recorderDevice, 0);
    EXPECT_EQ(flags.metronomeMode, 4 | 1) << "bits above the two switches stay";
}

TEST_F(MidiDeviceChoiceTest, OnlyOutputsInUseThatMixTheDefaultWithADeviceRaiseTheQuestion)
{
    // The last three numbers are places in the output list, not device numbers: 3 is the default
    // output, 0 to 2 are direct devices. The pass-through place counts only with echo on, the
    // metronome place only with the metronome on, and neither counts when everything goes to the
    // player.
    struct Case {
        const char* what;
        bool sendAll;
        bool echo;
        bool metronome;
        int player;
        int passThrough;
        int metronomePlace;
        bool mixed;
    };
    // Different direct devices alone are no mix, as in "all direct" with places 0, 1 and 2. The
    // default output opens Synth, so the default beside place 0 is no mix either. Moving the
    // metronome to place 1 brings in Port as well, and the question is due.
    const std::vector<Case> cases{
        {"player alone", false, false, false, 3, 1, 1, false},
        {"metronome on the default", false, false, true, 1, 1, 3, true},
        {"all to the player", true, true, true, 1, 3, 3, false},
        {"echo on a device", false, true, false, 3, 1, 1, true},
        {"all direct", false, true, true, 0, 1, 2, false},
        {"all default", false, true, true, 3, 3, 3, false},
        {"the default beside the device it opens", false, true, true, 3, 0, 0, false},
        {"the default beside the device it opens and another", false, true, true, 3, 0, 1, true},
    };
    for (const Case& c : cases) {
        MidiDeviceArgs args = dlg::FillMidiDeviceArgs(ControlFlags{}, devices);
        args.sendAllToPlayer = c.sendAll;
        args.echoWhileRecording = c.echo;
        args.metronomeOnPlay = c.metronome;
        args.playerDevice.SelectIndex(c.player);
        args.passThroughDevice.SelectIndex(c.passThrough);
        args.metronomeDevice.SelectIndex(c.metronomePlace);
        EXPECT_EQ(dlg::MixesDefaultAndDirectOutputs(args), c.mixed) << c.what;
    }
}

TEST_F(MidiDeviceChoiceTest, DefaultChoosesWhatTheSystemHasAndSaysWhatItLacks)
{
    ControlFlags flags;
    flags.playerDevice = 1;
    flags.recorderDevice = 0;
    MidiDeviceArgs both = dlg::FillMidiDeviceArgs(flags, devices);
    EXPECT_EQ(dlg::DefaultDevicesMessage(both), "");
    dlg::ChooseDefaultDevices(both);
    // The player started on device 1, a port, so place 0 shows that the choice was really made
    // anew.
    EXPECT_EQ(both.playerDevice.selIndex, 0) << "a synthesizer comes before a port";
    EXPECT_EQ(both.notePlayerDevice.selIndex, 0);

    devices.SetInputs({});
    // DefaultDevicesMessage is given the record alone, so a changed set of devices has to pass
    // through FillMidiDeviceArgs again before the message can reflect it.
    MidiDeviceArgs noInput = dlg::FillMidiDeviceArgs(flags, devices);
    noInput.recordDevice.SelectIndex(-1);
    EXPECT_EQ(dlg::DefaultDevicesMessage(noInput),
              "No MIDI input devices were found. You may need to reconfigure your system");
    // A missing input does not stop the outputs from being chosen: the metronome moves to place 0
    // while the record device stays unselected.
    dlg::ChooseDefaultDevices(noInput);
    EXPECT_EQ(noInput.metronomeDevice.selIndex, 0);
    EXPECT_EQ(noInput.recordDevice.selIndex, -1);

    // The inputs are still empty from the step above, so now neither kind exists and the message
    // no longer speaks of inputs only.
    devices.SetOutputs({});
    EXPECT_EQ(dlg::DefaultDevicesMessage(dlg::FillMidiDeviceArgs(flags, devices)),
              "No MIDI devices were found. You may need to reconfigure your system");
}

TEST_F(MidiDeviceChoiceTest, OkReplacesTheControlFlagsAndCancelLeavesThem)
{
    // The record and the flags use different names: sendAllToPlayer ends up in allMidiOutput, and
    // echoWhileRecording in passThrough.
    Answer<MidiDeviceArgs>([](MidiDeviceArgs& args) {
        args.playerDevice.SelectIndex(2);
        args.sendAllToPlayer = false;
        args.echoWhileRecording = true;
    });
    ASSERT_TRUE(dlg::RunMidiDevices(context.Services(), devices, ui));
    // The flags are fetched again for each check, so it sees whatever object the services hold
    // after the run.
    EXPECT_EQ(context.Services().GetControlFlags()->playerDevice, 2);
    EXPECT_FALSE(context.Services().GetControlFlags()->allMidiOutput);
    EXPECT_TRUE(context.Services().GetControlFlags()->passThrough);

    // The handler changes the record even though the answer is Cancel. Finding device 2 afterwards
    // proves that the edited record was dropped.
    Answer<MidiDeviceArgs>([](MidiDeviceArgs& args) { args.playerDevice.SelectIndex(1); }, platform::Answer::Cancel);
    EXPECT_FALSE(dlg::RunMidiDevices(context.Services(), devices, ui));
    EXPECT_EQ(context.Services().GetControlFlags()->playerDevice, 2);
}

} // namespace
} // namespace qs::test
