// The choice of default MIDI devices: at the first start of a version it
// goes to the settings only; a reset asked for at start-up also changes the
// running program's devices. Both rank outputs by their kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/defaultmididevices.h"
#include "testsupport/fakeosspecific.h"
#include "testsupport/fakeprogramservices.h"
#include "testsupport/memorymididevices.h"

namespace qs {
namespace {

using platform::MidiTechnology;

// Gives each test a settings store in memory, fake MIDI devices and a record of what the user is
// told. The order of the members matters: the store is handed the address of the notifier, and the
// recording user interaction is built on os, so those two come first and are destroyed last.
class DefaultMidiDevicesTest : public ::testing::Test {
protected:
    // The services share the test's own store, so a reset made through them can be checked
    // directly in config.
    DefaultMidiDevicesTest() { services.config = config; }

    void SetOutputs(const std::vector<MidiTechnology>& kinds)
    {
        std::vector<platform::MidiCaps> outputs;
        // The name takes the number of outputs added so far, so it equals the device's index: Out
        // 0, then Out 1.
        for (const auto kind : kinds) outputs.push_back({"Out " + std::to_string(outputs.size()), kind});
        devices.SetOutputs(outputs);
    }
    void Reset()
    {
        // Outputs come before inputs, and the expected texts in told rely on that order.
        ResetMidiOutDeviceToDefault(services, devices, [this](const std::string& text) { told.push_back(text); });
        ResetMidiInDeviceToDefault(services, devices, [this](const std::string& text) { told.push_back(text); });
    }

    Notifier notifier;
    // The settings store in memory, never written to a file.
    std::shared_ptr<Config> config{std::make_shared<Config>(&notifier)};
    test::FakeProgramServices services;
    test::MemoryMidiDevices devices;
    test::FakeOSSpecific os;
    test::RecordingUserInteraction user{os};
    std::vector<std::string> told;
};

TEST_F(DefaultMidiDevicesTest, BothChoicesRankOutputsByKindButOnlyTheFirstStartTakesTheMapper)
{
    struct Case {
        std::vector<MidiTechnology> kinds;
        int reset;
        int firstStart;
    };
    // In the third row the two choices part: a reset stays with the software synth at 0, the first
    // start takes the mapper at 1. In the others a better kind wins wherever it stands, so Synth
    // at 2 beats the port and square wave synth before it.
    const Case cases[] = {
        {{MidiTechnology::Port, MidiTechnology::FmSynth}, 1, 1},
        {{MidiTechnology::SoftwareSynth}, 0, 0},
        {{MidiTechnology::SoftwareSynth, MidiTechnology::Mapper}, 0, 1},
        {{MidiTechnology::Port, MidiTechnology::SquareWaveSynth, MidiTechnology::Synth}, 2, 2},
    };
    for (const auto& c : cases) {
        SetOutputs(c.kinds);
        EXPECT_EQ(FindDefaultMidiOutDevice(devices).device, c.reset);
        play::SetDefaultMidiOutDevice(*config, devices, user);
        // The store is not cleared between rows. Each expected number differs from the one before
        // it (1, 0, 1, 2), so a value left over from the last row would fail. The fallback -9 is
        // no device number.
        EXPECT_EQ(config->GetInt("Play.Device", -9), c.firstStart);
    }
}

TEST_F(DefaultMidiDevicesTest, AResetStoresTheDevicesInTheSettingsAndTheRunningProgram)
{
    SetOutputs({MidiTechnology::Port, MidiTechnology::Synth});
    devices.SetInputs({{"Keys", MidiTechnology::Port}, {"Pads", MidiTechnology::Port}});
    // Starts at the second input, so that the change to 0, the first one, can be seen.
    config->SetInt("Record.Device", 1);
    Reset();
    for (const char* key : {"Play.Device", "Metronome.Device", "PassThrough.Device", "NotePlayer.Device"})
        EXPECT_EQ(config->GetInt(key, -9), 1) << key;
    EXPECT_EQ(config->GetInt("Record.Device", -9), 0);
    // Fetched after the reset, since these flags are what the running program goes by.
    const auto flags = services.GetControlFlags();
    EXPECT_EQ(flags->playerDevice, 1);
    EXPECT_EQ(flags->notePlayerDevice, 1);
    EXPECT_EQ(flags->recorderDevice, 0);
    EXPECT_EQ(told, (std::vector<std::string>{"MIDI out device set to Out 1 (device no 1).",
                                              "MIDI in device set to Keys (device no 0)."}));
}

TEST_F(DefaultMidiDevicesTest, WithoutDevicesNothingIsStoredAndTheUserIsTold)
{
    devices.SetOutputs({});
    config->SetInt("Play.Device", 3);
    config->SetInt("Record.Device", 2);
    Reset();
    // The first-start choice reports through the user interaction, not through the callback that
    // fills told, so its message is checked separately.
    play::SetDefaultMidiInDevice(*config, devices, user);
    EXPECT_EQ(config->GetInt("Play.Device", -9), 3);
    EXPECT_EQ(config->GetInt("Record.Device", -9), 2);
    EXPECT_EQ(told,
              (std::vector<std::string>{"No MIDI output devices were found. You may need to reconfigure your system",
                                        "No MIDI input devices were found. You may need to reconfigure your system"}));
    // The first start's news is a plain message, not an error.
    EXPECT_EQ(user.messages,
              std::vector<std::string>{"No MIDI input devices were found. You may need to reconfigure your system"});
    EXPECT_TRUE(user.shown.empty());
    // With no outputs, found is what tells a caller that the device number must not be used.
    EXPECT_FALSE(FindDefaultMidiOutDevice(devices).found);
}

} // namespace
} // namespace qs
