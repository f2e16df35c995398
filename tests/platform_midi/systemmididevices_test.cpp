/*
 * Checks that SystemMidiDevices offers its synthesizer and the system's ports as numbered devices,
 * opens them by number, and still works without a sound font or a sequencer. Most tests run over
 * FakeMidiPorts, whose output list can be changed and which records what was opened. The
 * synthesizer takes output 0, so output ports are numbered from 1, while input ports start at 0.
 * The lists are held as last read until Refresh is called, and the last test reads them on one
 * thread while another refreshes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/midi/alsamidiports.h"
#include "platform/midi/systemmididevices.h"
#include "platform/midimessage.h"
#include "testsupport/memorymidiinput.h"
#include "testsupport/memorymidioutput.h"
#include "testsupport/tempfolder.h"

namespace platform {
namespace {

// The system's ports as a test lays them out; a port named "refuses" cannot
// be opened. Remembers the names it was asked to open.
class FakeMidiPorts : public IMidiPorts {
public:
    // The list behind opened is borrowed, not owned, and must outlive this object.
    FakeMidiPorts(std::vector<std::string> outputs, std::vector<std::string> inputs, std::vector<std::string>* opened)
        : m_outputs(std::move(outputs)),
          m_inputs(std::move(inputs)),
          m_opened(opened)
    {}

    // Changes only what the ports report; SystemMidiDevices goes on showing its old lists until
    // its next Refresh.
    void SetOutputs(std::vector<std::string> outputs) { m_outputs = std::move(outputs); }

    std::vector<std::string> OutputNames() override { return m_outputs; }
    std::vector<std::string> InputNames() override { return m_inputs; }

    std::expected<std::unique_ptr<IMidiOutput>, qs::Error> OpenOutput(const std::string& name) override
    {
        // Returns before the name is recorded, so the list of opened names holds only the ports
        // that did open.
        if (name == "refuses") return std::unexpected(qs::Error{1, "MIDI output \"refuses\" cannot be opened"});
        m_opened->push_back(name);
        return std::make_unique<qs::test::MemoryMidiOutput>();
    }

    std::expected<std::unique_ptr<IMidiInput>, qs::Error> OpenInput(const std::string& name,
                                                                    std::shared_ptr<MidiInputQueue> queue) override
    {
        m_opened->push_back(name);
        return std::make_unique<qs::test::MemoryMidiInput>(std::move(queue));
    }

private:
    std::vector<std::string> m_outputs;
    std::vector<std::string> m_inputs;
    std::vector<std::string>* m_opened;
};

// Devices over fake ports, with a synthesizer that renders only on request.
struct DevicesFixture {
    explicit DevicesFixture(std::vector<std::string> outputs = {"Keys out", "refuses"},
                            std::vector<std::string> inputs = {"Keys in"},
                            std::filesystem::path soundFont = SystemMidiDevices::kGeneralMidiSoundFont)
    {
        // The fake is handed the address of this fixture's own list, so a fixture must stay where
        // it was built and not be copied or moved.
        auto fake = std::make_unique<FakeMidiPorts>(std::move(outputs), std::move(inputs), &opened);
        // Taken before the move below, which hands ownership to SystemMidiDevices and leaves fake
        // null.
        ports = fake.get();
        devices = std::make_unique<SystemMidiDevices>(
            std::move(fake), SystemMidiDevices::Options{std::move(soundFont), FluidSynthEngine::Audio::None});
    }

    // Declared before devices and so destroyed after it, because the fake inside devices holds its
    // address.
    std::vector<std::string> opened;
    // Not owned: valid only as long as devices lives.
    FakeMidiPorts* ports{};
    std::unique_ptr<SystemMidiDevices> devices;
};

TEST(SystemMidiDevices, TheSynthesizerIsOutputZeroAndTheDefaultAndThePortsFollowIt)
{
    DevicesFixture fixture;
    auto& devices = *fixture.devices;
    const MidiCaps synth{SystemMidiDevices::kSynthName, MidiTechnology::Synth};

    // The synthesizer and two ports. A port that cannot be opened is still listed, since that
    // shows only on opening.
    EXPECT_EQ(devices.GetOutputCount(), 3);
    EXPECT_EQ(devices.GetOutputCaps(0), synth);
    EXPECT_EQ(devices.GetOutputCaps(IMidiDevices::kDefaultDevice), synth);
    EXPECT_EQ(devices.GetOutputCaps(1), (MidiCaps{"Keys out", MidiTechnology::Port}));
    EXPECT_EQ(devices.GetOutputCaps(2), (MidiCaps{"refuses", MidiTechnology::Port}));
    EXPECT_EQ(devices.GetInputCount(), 1);
    EXPECT_EQ(devices.GetInputCaps(0), (MidiCaps{"Keys in", MidiTechnology::Port}));

    // Valid outputs are 0 to 2 and the default device, so these are the nearest numbers outside on
    // either side.
    for (const int device : {-2, 3}) EXPECT_FALSE(devices.GetOutputCaps(device)) << device;
    // With one input only 0 is valid. Here -1 is refused too.
    for (const int device : {-1, 1}) EXPECT_FALSE(devices.GetInputCaps(device)) << device;
}

TEST(SystemMidiDevices, OpensAPortByItsNameAndReportsADeviceThatCannotBeOpened)
{
    DevicesFixture fixture;
    auto& devices = *fixture.devices;

    auto output = devices.OpenOutput(1);
    ASSERT_TRUE(output);
    EXPECT_TRUE((*output)->SendShort(PackShortMessage(0x90, 60, 100)));
    auto input = devices.OpenInput(0, std::make_shared<MidiInputQueue>());
    ASSERT_TRUE(input);
    // The caller gave the numbers 1 and 0, and the ports were asked for by the names that stand
    // there.
    EXPECT_EQ(fixture.opened, (std::vector<std::string>{"Keys out", "Keys in"}));

    const auto refused = devices.OpenOutput(2);
    ASSERT_FALSE(refused);
    // The port's own error text must reach the caller.
    EXPECT_NE(refused.error().text.find("refuses"), std::string::npos);

    // Numbers outside the lists name the device in the error, and nothing is opened.
    for (const int device : {3, -2}) {
        const auto missing = devices.OpenOutput(device);
        ASSERT_FALSE(missing) << device;
        EXPECT_NE(missing.error().text.find(std::to_string(device)), std::string::npos);
    }
    EXPECT_FALSE(devices.OpenInput(1, std::make_shared<MidiInputQueue>()));
    // Still the two opened at the start: none of the failed attempts opened a port.
    EXPECT_EQ(fixture.opened.size(), 2u);
}

TEST(SystemMidiDevices, RefreshReadsThePortsAgain)
{
    DevicesFixture fixture;
    fixture.ports->SetOutputs({"Newly plugged in"});
    EXPECT_EQ(fixture.devices->GetOutputCount(), 3) << "the lists stay as read until a refresh";

    // The new list has one port where there were two, so the count falls from 3 to 2 and number 1
    // now means the new port.
    fixture.devices->Refresh();
    EXPECT_EQ(fixture.devices->GetOutputCount(), 2);
    EXPECT_EQ(fixture.devices->GetOutputCaps(1)->name, "Newly plugged in");
    ASSERT_TRUE(fixture.devices->OpenOutput(1));
    EXPECT_EQ(fixture.opened, std::vector<std::string>{"Newly plugged in"});
}

TEST(SystemMidiDevices, ASynthesizerWithoutItsSoundFontIsSilentNotAnError)
{
    qs::test::TempFolder folder;
    // With both port lists empty only the synthesizer is left, and its sound font path names a
    // file that was never made.
    DevicesFixture fixture({}, {}, folder / "missing.sf2");

    // Both numbers lead to the synthesizer, and both must open without the sound font.
    for (const int device : {0, IMidiDevices::kDefaultDevice}) {
        auto output = fixture.devices->OpenOutput(device);
        ASSERT_TRUE(output) << device;
        EXPECT_TRUE((*output)->SendShort(PackShortMessage(0x90, 60, 100)));
        EXPECT_TRUE((*output)->SendShort(PackShortMessage(0x80, 60, 0)));
        (*output)->Reset();
    }
}

TEST(SystemMidiDevices, AMachineWithoutASequencerHasOnlyTheSynthesizer)
{
    qs::test::TempFolder folder;
    // Nothing was created at this path in the fresh folder, so it stands for a machine without a
    // sequencer. The lists come back empty, while opening by name reports an error.
    AlsaMidiPorts ports(folder / "seq");
    EXPECT_TRUE(ports.OutputNames().empty());
    EXPECT_TRUE(ports.InputNames().empty());
    EXPECT_FALSE(ports.OpenOutput("Keys out"));
    EXPECT_FALSE(ports.OpenInput("Keys in", std::make_shared<MidiInputQueue>()));

    // The synthesizer plays through the audio output where there is one, and
    // opens all the same where there is none.
    SystemMidiDevices devices(std::make_unique<AlsaMidiPorts>(folder / "seq"),
                              SystemMidiDevices::Options{folder / "missing.sf2", FluidSynthEngine::Audio::Device});
    EXPECT_EQ(devices.GetOutputCount(), 1);
    EXPECT_EQ(devices.GetInputCount(), 0);
    auto synth = devices.OpenOutput(0);
    ASSERT_TRUE(synth);
    EXPECT_TRUE((*synth)->SendShort(PackShortMessage(0x90, 60, 100)));
}

TEST(SystemMidiDevices, ListsCanBeReadFromOneThreadWhileAnotherRefreshesThem)
{
    DevicesFixture fixture;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done) {
            // A refresh may fall between this call and the ones below. The fake reports the same
            // ports each time, so the count stays right. The values read are thrown away; the
            // reader is there to overlap with the refreshes.
            const int count = fixture.devices->GetOutputCount();
            for (int device = 1; device < count; ++device) (void)fixture.devices->GetOutputCaps(device);
        }
    });
    for (int i = 0; i < 200; ++i) fixture.devices->Refresh();
    // Ends the reader's loop. The join must follow before the fixture goes out of scope, because
    // the thread uses it by reference.
    done = true;
    reader.join();
    EXPECT_EQ(fixture.devices->GetOutputCount(), 3);
}

} // namespace
} // namespace platform
