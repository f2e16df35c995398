// The Metronome dialog: how its test buttons read a beat's fields and pick
// their device, and what a confirmed record stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/editors/settings/metronomeeditor.h"
#include "testsupport/editors/scoredialogsfixture.h"
#include "testsupport/memorymididevices.h"

namespace qs::test {
namespace {

using dlg::MetronomeArgs;
using dlg::MetronomeNote;
using dlg::MetronomeNoteTexts;

TEST(MetronomeNoteTest, ABeatsFieldsGiveANoteWithinTheMidiRangesOrSayWhichFieldCannot)
{
    struct Case {
        MetronomeNoteTexts texts;
        bool oneBased;
        std::optional<MetronomeNote> note;
        std::string refusal;
    };
    // With oneBased set, channel and patch are typed from 1 and kept from 0, so "10" and "1" give
    // channel 9 and patch 0. Pitch, velocity and duration are never shifted. The refusal names the
    // limits as the user counts them: 1 to 16 or 0 to 15 for the same channel field.
    const std::vector<Case> cases{
        {{"10", "1", "60", "100", "200"}, true, MetronomeNote{9, 0, 60, 100, 200}, ""},
        {{"0", "127", "0", "0", "5000"}, false, MetronomeNote{0, 127, 0, 0, 5000}, ""},
        {{"0", "1", "60", "100", "200"}, true, {}, "The down beat's channel must be a number from 1 to 16."},
        {{"16", "1", "60", "100", "200"}, false, {}, "The down beat's channel must be a number from 0 to 15."},
        {{"1", "129", "60", "100", "200"}, true, {}, "The down beat's patch must be a number from 1 to 128."},
        {{"1", "1", "x", "100", "200"}, true, {}, "The down beat's pitch must be a number from 0 to 127."},
        {{"1", "1", "60", "128", "200"}, true, {}, "The down beat's velocity must be a number from 0 to 127."},
        {{"1", "1", "60", "100", "60000"}, true, {}, "The down beat's duration must be a number from 0 to 5000."},
        {{"1", "1", "60", "100", ""}, true, {}, "The down beat's duration must be a number from 0 to 5000."},
        // Blanks around a number are no junk; a number with junk after it is.
        {{" 10 ", "1", " 60", "100", "200 "}, true, MetronomeNote{9, 0, 60, 100, 200}, ""},
        {{"1", "1", "12abc", "100", "200"}, true, {}, "The down beat's pitch must be a number from 0 to 127."},
    };
    for (const Case& c : cases) {
        // One flag drives both the channel and the patch argument, so each row counts the two the
        // same way.
        const auto note = dlg::ReadMetronomeNote(c.texts, "down", c.oneBased, c.oneBased);
        if (c.note) {
            ASSERT_TRUE(note.has_value()) << note.error();
            EXPECT_EQ(*note, *c.note);
        } else {
            ASSERT_FALSE(note.has_value()) << c.texts.channel;
            EXPECT_EQ(note.error(), c.refusal);
        }
    }
}

TEST(MetronomeNoteTest, TestsPlayOnThePlayersDeviceWhenAllOutputGoesThere)
{
    MetronomeArgs args;
    // Each entry pairs a device number with a name, and TestDevice takes a place in this list.
    // Place 3 therefore stands for device -1, while a place of -1 means that nothing is chosen.
    args.outputs = {{0, "Synth"}, {1, "Port"}, {1, "Port"}, {-1, "Synth"}};
    args.playerDevice = 1;
    args.allMidiOutput = true;
    EXPECT_EQ(dlg::TestDevice(args, 3), 1);
    args.allMidiOutput = false;
    EXPECT_EQ(dlg::TestDevice(args, 3), -1);
    // No choice falls back to device 0, which is not the same as choosing the entry whose device
    // number is -1.
    EXPECT_EQ(dlg::TestDevice(args, -1), 0);
}

class MetronomeEditorTest : public ScoreDialogsFixture {
protected:
    MemoryMidiDevices devices;
};

TEST_F(MetronomeEditorTest, TheRecordShowsNumbersAsTheUserCountsThemAndStoresThemFromZero)
{
    config->SetInt("Metronome.DownChannel", 9);
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    // The record switch is bit 1 and the play switch bit 2; 8 lies above both and has to survive.
    // Swapping the switches in the dialog takes 8 | 1 to 8 | 2.
    flags->metronomeMode = 8 | 1;
    flags->metronomeDevice = 0;
    context.Services().SetControlFlags(flags);
    // These are the top values as the user counts them: channel 16 has to be stored as 15 and
    // patch 128 as 127.
    Answer<MetronomeArgs>([](MetronomeArgs& args) {
        args.upChannel = 16;
        args.upPatch = 128;
        args.countIn = 2;
        args.metronomeOnRecord = false;
        args.metronomeOnPlay = true;
        args.metronomeDevice.SelectIndex(-1);
    });
    ASSERT_TRUE(dlg::RunMetronome(context, devices, nullptr, ui));
    // This is the record as the dialog opened with it, before the handler changed it: upPatch is
    // still 1 here, although the handler sets 128. The stored channel 9 shows as 10.
    const auto& shown = Shown<MetronomeArgs>();
    EXPECT_EQ(shown.downChannel, 10);
    EXPECT_EQ(shown.downPitch, 50);
    EXPECT_EQ(shown.upPatch, 1);
    EXPECT_EQ(shown.metronomeDevice.selIndex, 0);
    EXPECT_EQ(config->GetInt("Metronome.DownChannel", 0), 9);
    EXPECT_EQ(config->GetInt("Metronome.UpChannel", 0), 15);
    EXPECT_EQ(config->GetInt("Metronome.UpPatch", 0), 127);
    EXPECT_EQ(config->GetInt("Metronome.CountIn", 0), 2);
    // The handler leaves this field alone. The fallback given here is 0, so reading 100 means that
    // a value is stored for it.
    EXPECT_EQ(config->GetInt("Metronome.UpVelocity", 0), 100);
    EXPECT_EQ(context.Services().GetControlFlags()->metronomeMode, 8 | 2);
    EXPECT_EQ(context.Services().GetControlFlags()->metronomeDevice, 0) << "no device chosen keeps the one set";
}

TEST_F(MetronomeEditorTest, ANoteOutsideItsRangeKeepsTheDialogOpen)
{
    Answer<MetronomeArgs>([](MetronomeArgs& args) { args.downVelocity = 300; });
    EXPECT_FALSE(dlg::RunMetronome(context, devices, nullptr, ui));
    EXPECT_EQ(refusal, "The down beat's velocity must be a number from 0 to 127.");
    // The fallback of 0 comes back only if neither 300 nor the velocity the dialog opened with was
    // written.
    EXPECT_EQ(config->GetInt("Metronome.DownVelocity", 0), 0) << "nothing is stored";
}

} // namespace
} // namespace qs::test
