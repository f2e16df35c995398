/*
 * Checks the helpers that turn song values into dialog texts and back: numbers, MIDI bytes, combo
 * box lists, bar positions and file type filters. They are called directly, without an editor; the
 * list and position tests build a small song, and the file dialog test uses a scripted user. The
 * number parsers here are lenient and always give a value, while a position that cannot be read
 * gives no tick.
 */
#include <gtest/gtest.h>

#include <string>

#include "qscore/context/controlflags.h"
#include "qscore/editors/files/musicfiledialogs.h"
#include "qscore/editors/framework/comboboxdata.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/songcombolists.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"

namespace qs::dlg {
namespace {

// Reads as far as the text makes sense and drops the rest, so "12ab" gives 12. "09" gives 0,
// because the leading zero selects octal and 9 ends the number. Values beyond an int are clamped
// to its limits.
TEST(NumberTextTest, ReadsWithTheBaseOfItsPrefixAndGivesZeroForNoNumber)
{
    const struct {
        std::string text;
        int value;
    } cases[] = {{"42", 42},
                 {"-7", -7},
                 {"0x1F", 31},
                 {"010", 8},
                 {"12ab", 12},
                 {"abc", 0},
                 {"", 0},
                 {" 5", 5},
                 {"09", 0},
                 {"-0x10", -16},
                 {"99999999999", 2147483647},
                 {"-99999999999", -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(ParseNumberText(c.text), c.value) << c.text;
    EXPECT_EQ(NumberText(-12), "-12");
}

TEST(NumberTextTest, MidiBytesFollowTheHexadecimalSetting)
{
    EXPECT_EQ(MidiByteText(10, true), "0x0A");
    EXPECT_EQ(MidiByteText(10, false), "10");
    EXPECT_EQ(ParseMidiByte("0x7F", true), 127);
    EXPECT_EQ(ParseMidiByte("7F", true), 127);
    EXPECT_EQ(ParseMidiByte("0x10", false), 16);
    // Too large a value is not refused but cut to its low eight bits: 300 becomes 44.
    EXPECT_EQ(ParseMidiByte("300", false), 300 & 0xFF);
}

// Selecting a text that is not in the list clears the choice, so index and text change together to
// -1 and empty.
TEST(ComboBoxDataTest, SelectsByTextOrIndex)
{
    ComboBoxData data;
    data.AddString("a");
    data.AddString("b", true);
    EXPECT_EQ(data.selIndex, 1);
    EXPECT_EQ(data.GetSelection(), "b");
    data.Select("missing");
    EXPECT_EQ(data.selIndex, -1);
    EXPECT_EQ(data.GetSelection(), "");
}

TEST(SongComboListsTest, ListTheSongsTracksAndStavesWithTheObjectsOwnSelected)
{
    test::SongKit kit;
    const auto piano = kit.AddTrack("Piano");
    kit.AddTrack("Bass");
    const auto upper = kit.AddStave("Upper");
    kit.AddStave("Lower", 1);

    const ComboBoxData tracks = TrackComboData(*kit.song, piano.get());
    EXPECT_EQ(tracks.selection, "Piano");
    const ComboBoxData staves = StaveComboData(*kit.song, upper.get(), true);
    EXPECT_EQ(staves.strings.back(), "[all]");
    EXPECT_EQ(staves.selection, "Upper");
    // A null stave means "[all]" where that entry is offered; without it nothing is selected.
    EXPECT_EQ(StaveComboData(*kit.song, nullptr, true).selection, "[all]");
    EXPECT_EQ(StaveComboData(*kit.song, nullptr, false).selIndex, -1);
}

TEST(PositionTextTest, ShowsBarBeatTickFromOneAndReadsItBack)
{
    test::SongKit kit;
    const ControlFlags flags;
    const Tick crotchet = kit.song->GetCrotchetDuration();
    // Bars and beats count from one but ticks from zero, so one whole bar plus one beat plus five
    // reads 2:2:5.
    const Tick tick = 4 * crotchet + crotchet + 5; // bar 2, beat 2, tick 5 in 4/4
    EXPECT_EQ(PositionText(*kit.song, flags, tick), "2:2:5");
    EXPECT_EQ(TickFromPositionText(*kit.song, flags, "2:2:5"), tick);
    for (const std::string bad : {"", " ", "two", "1:x", "99999999999:1:1", "+1:1:1"}) {
        EXPECT_FALSE(TickFromPositionText(*kit.song, flags, bad).has_value()) << bad;
    }
}

TEST(MusicFileDialogsTest, OfferTheTypesOfTheirStringAndItsExtension)
{
    test::ScriptedUserInteraction ui;
    ui.QueuePath("/music/song.qsw");
    EXPECT_EQ(OpenMusicFileDialog(ui, kOpenMusicFilterId, kMusicExtensionId, {}, "/music"), "/music/song.qsw");
    // Only one path was queued, so this prompt finds none and counts as cancelled, but its request
    // is still recorded.
    EXPECT_EQ(SaveMusicFileDialog(ui, kSysExFilterId, kSysExExtensionId, {}, "/music"), ""); // cancelled
    ASSERT_EQ(ui.Prompts().size(), 2U);
    const auto& open = ui.Prompts()[0].request;
    EXPECT_EQ(open.title, "Open Music File");
    EXPECT_EQ(open.defaultExtension, "qsw");
    ASSERT_EQ(open.filters.size(), 3U);
    EXPECT_EQ(open.filters[1], (platform::FileFilter{"MIDI Files (*.MID)", "*.mid"}));
    const auto& save = ui.Prompts()[1].request;
    EXPECT_EQ(save.title, "Save Music File");
    EXPECT_EQ(save.defaultExtension, "syx");
    EXPECT_EQ(save.filters.front(), (platform::FileFilter{"SysEx (*.SYX)", "*.syx"}));

    // An unknown filter id returns before the user is asked, which is why the prompt count stays
    // at two.
    EXPECT_EQ(OpenMusicFileDialog(ui, 99999, kMusicExtensionId, {}, "/music"), ""); // no such string
    EXPECT_EQ(ui.Prompts().size(), 2U);
    EXPECT_TRUE(ParseFileFilters("").empty());
    // A description without a pattern makes no filter.
    EXPECT_TRUE(ParseFileFilters("only|").empty());
}

} // namespace
} // namespace qs::dlg
