// The display, user and layout preferences: what each dialog opens with, the
// ranges and packing a confirmed record is stored with, and the settings
// written so that the choice outlasts the program.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/filter.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isongtexts.h"
#include "qscore/editors/settings/abouteditor.h"
#include "qscore/editors/settings/displaypreferenceseditor.h"
#include "qscore/editors/settings/layouteditor.h"
#include "qscore/editors/settings/midifilepreferenceseditor.h"
#include "qscore/editors/settings/preferenceseditor.h"
#include "qscore/io/midifilereaderflags.h"
#include "qscore/song/songnumbering.h"
#include "qscore/tools/basictool.h"
#include "qscore/tools/musictoolmanager.h"
#include "testsupport/editors/scoredialogsfixture.h"
#include "testsupport/offeredtool.h"

namespace qs::test {
namespace {

using dlg::DisplayPreferencesArgs;
using dlg::LayoutArgs;

// Adds a way to set up control flags to the dialog fixture. The tests here go through the context,
// the configuration and scripted dialogs; those that need only the conversion functions use plain
// TEST.
class SettingsEditorsTest : public ScoreDialogsFixture {
protected:
    void SetFlags(const std::function<void(ControlFlags&)>& change)
    {
        // The flags are replaced as a whole: the current ones are copied, the copy is changed and
        // then installed. Anything still holding the earlier pointer goes on seeing the old
        // values.
        auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
        change(*flags);
        context.Services().SetControlFlags(std::move(flags));
    }
};

TEST(DisplayPreferencesTest, ConfirmedValuesKeepToTheirRangesAndTheMidiEventsPackIntoOneValue)
{
    // A case changes a freshly filled record and then judges what was stored, so its bounds are
    // stated as results and not as steps.
    struct Case {
        const char* what;
        std::function<void(DisplayPreferencesArgs&)> change;
        std::function<bool(const DisplayIni&, const SongNumbering&)> stored;
    };
    // Bar line thickness is held between 0 and 20, a region's span to at most 960 and the bar
    // number interval between 2 and 999. Numbering choice 3 is the one that uses the interval, and
    // an unknown choice falls back to None. The MIDI event setting packs three controls into one
    // number: -1 for no events, 128 for all, and 1 to 127 for a single event, so 0 is raised to 1
    // and 300 lowered to 127.
    const std::vector<Case> cases{
        {"thick bar line", [](auto& a) { a.barLineThickness = 25; },
         [](const auto& d, const auto&) { return d.barLineThickness == 20; }},
        {"negative bar line", [](auto& a) { a.barLineThickness = -3; },
         [](const auto& d, const auto&) { return d.barLineThickness == 0; }},
        {"region span", [](auto& a) { a.minimumRegionSpan = 5000; },
         [](const auto& d, const auto&) { return d.minimumRegionSpan == 960; }},
        {"every 1", [](auto& a) { a.barNumbering = 3, a.numberEvery = 1; },
         [](const auto&, const auto& n) {
             return n.barNumberInterval == 2 && n.barNumberType == BarNumberType::EveryN;
         }},
        {"every 5000", [](auto& a) { a.barNumbering = 3, a.numberEvery = 5000; },
         [](const auto&, const auto& n) { return n.barNumberInterval == 999; }},
        {"interval unused", [](auto& a) { a.barNumbering = 1, a.numberEvery = 5000, a.numberText = "1-4"; },
         [](const auto&, const auto& n) { return n.barNumberInterval == 7 && n.customBarNumbers == "9"; }},
        {"unknown type", [](auto& a) { a.barNumbering = 9; },
         [](const auto&, const auto& n) { return n.barNumberType == BarNumberType::None; }},
        {"no events", [](auto& a) { a.showMidiEvents = false, a.midiEventChoice = 1, a.midiEvent = 7; },
         [](const auto& d, const auto&) { return d.midiEvents == -1; }},
        {"all events", [](auto& a) { a.showMidiEvents = true, a.midiEventChoice = 0, a.midiEvent = 7; },
         [](const auto& d, const auto&) { return d.midiEvents == 128; }},
        {"event 0", [](auto& a) { a.showMidiEvents = true, a.midiEventChoice = 1, a.midiEvent = 0; },
         [](const auto& d, const auto&) { return d.midiEvents == 1; }},
        {"event 300", [](auto& a) { a.showMidiEvents = true, a.midiEventChoice = 1, a.midiEvent = 300; },
         [](const auto& d, const auto&) { return d.midiEvents == 127; }},
    };
    for (const Case& c : cases) {
        DisplayIni display;
        SongNumbering numbering;
        // These values differ from what the cases enter, so a field that should be left alone can
        // be told from one that was overwritten.
        numbering.barNumberInterval = 7;
        numbering.customBarNumbers = "9";
        // Filling first gives valid values to the fields that a case does not touch.
        DisplayPreferencesArgs args = dlg::FillDisplayPreferencesArgs(display, numbering);
        c.change(args);
        dlg::ApplyDisplayPreferences(args, display, numbering);
        EXPECT_TRUE(c.stored(display, numbering)) << c.what;
    }
}

TEST(DisplayPreferencesTest, TheStoredMidiEventsOpenAsTheirSwitchChoiceAndNumber)
{
    struct Case {
        int stored;
        bool shown;
        int choice;
        int number;
    };
    // This is the packing read backwards. A value above 127, such as 200, opens as all events, and
    // the number box shows 0 unless a single event is stored. A stored 0 opens as event 0,
    // although confirming a 0 stores 1.
    for (const Case& c : std::vector<Case>{
             {-1, false, 0, 0}, {128, true, 0, 0}, {200, true, 0, 0}, {0, true, 1, 0}, {42, true, 1, 42}}) {
        DisplayIni display;
        display.midiEvents = c.stored;
        const auto args = dlg::FillDisplayPreferencesArgs(display, SongNumbering{});
        EXPECT_EQ(args.showMidiEvents, c.shown) << c.stored;
        EXPECT_EQ(args.midiEventChoice, c.choice) << c.stored;
        EXPECT_EQ(args.midiEvent, c.number) << c.stored;
    }
}

TEST_F(SettingsEditorsTest, DisplayPreferencesWriteTheirKeysAndSwitchTheSymbolFonts)
{
    DisplayIni display;
    // Choices left as the dialog opened them count too: showing MIDI events without picking one
    // stores the value for all events, 128.
    Answer<DisplayPreferencesArgs>([](DisplayPreferencesArgs& args) {
        args.stemLineThickness = 3;
        args.showMidiEvents = true;
        args.useOldFonts = true;
        args.showTabBodies = false;
        // Choice 4 is numbering by a custom list, which is why the text below is stored this time.
        args.barNumbering = 4;
        args.numberText = "1, 5-8";
    });
    ASSERT_TRUE(dlg::RunDisplayPreferences(ui, display, song->GetNumbering(), *config));
    EXPECT_EQ(dialogIds, std::vector<int>{dlg::kDisplayPreferencesDialogId});
    EXPECT_EQ(config->GetInt("Display.StemLineThickness", 0), 3);
    EXPECT_EQ(config->GetInt("Display.MidiEvents", 0), 128);
    EXPECT_TRUE(config->GetBool("Display.UseOldFonts", false));
    // Reading the key as text shows that a switch is written as a word and not as 0 or 1.
    EXPECT_EQ(config->GetString("Display.ShowTabBodies", ""), "false");
    EXPECT_EQ(song->GetNumbering().customBarNumbers, "1, 5-8");
    // Equal heights show that the old font conversion is the one in force once the dialog is
    // confirmed.
    EXPECT_EQ(FontUtils::HeightConversion(12), FontUtils::OldFontConversion(12));
    // The chosen conversion belongs to FontUtils and not to the fixture, so it is set back here;
    // otherwise tests that run later would measure with the old fonts.
    FontUtils::SelectHeightConversion(true);

    Answer<DisplayPreferencesArgs>([](DisplayPreferencesArgs& args) { args.stemLineThickness = 9; },
                                   platform::Answer::Cancel);
    EXPECT_FALSE(dlg::RunDisplayPreferences(ui, display, song->GetNumbering(), *config));
    // The first run stored 3 and the cancelled one entered 9, so the display settings keep the 3.
    EXPECT_EQ(display.stemLineThickness, 3);
}

TEST_F(SettingsEditorsTest, PreferencesOpenWithTheSettingsInForce)
{
    // The unit is recognised by its conversion factor alone; 1270 units to the inch is the entry
    // at index 2.
    context.PageGeometry().SetActiveUnitsToQsUnits(1270.0);
    // The name is stored in capitals here but written in small letters by the dialog, so the
    // lookup must not depend on case.
    config->SetString("Preferences.Language", "QSWUSA");
    SetFlags([](ControlFlags& flags) {
        flags.oneBasedPatches = true;
        flags.scrollerLine = {-4, 6};
    });
    auto args = dlg::FillPreferencesArgs(context);
    EXPECT_EQ(args.unitTypeIndex, 2);
    EXPECT_EQ(args.patchTypeIndex, 1) << "1 based is ticked while patches count from 1";
    EXPECT_EQ(args.languageIndex, 0);
    EXPECT_EQ(args.xScrollUnits, -4);
    EXPECT_EQ(args.yScrollUnits, 6);
    EXPECT_TRUE(args.printBlack) << "a missing key reads as the control flag's default";

    // A factor that is none of the five keeps the index the kept record has.
    context.PageGeometry().SetActiveUnitsToQsUnits(33.0);
    // The index has to come from somewhere when the factor matches no unit, and 3 differs from the
    // 2 found before, so a stale result would show.
    context.DialogMemory().GetPreferencesArgs()->unitTypeIndex = 3;
    EXPECT_EQ(dlg::FillPreferencesArgs(context).unitTypeIndex, 3);
}

TEST_F(SettingsEditorsTest, ConfirmedPreferencesBecomeTheProgramsAndTheirKeys)
{
    // The window's caption carries the version; the language message does not.
    context.SongTexts().SetAppName("Quillstave Vododava");
    // One warning is switched off by key and another by flag beforehand, so the checks below can
    // show that both are put back.
    config->SetBool("Warnings.TieDifferentPitchNotes", false);
    SetFlags([](ControlFlags& flags) { flags.showTransposeWarning = false; });
    Answer<data::PreferencesArgs>([](data::PreferencesArgs& args) {
        args.unitTypeIndex = 1;
        args.patchTypeIndex = 0;
        args.languageIndex = 0;
        // The dialog asks whether to show warnings while the setting says whether to disable them,
        // so the value is turned round when it is stored.
        args.showWarnings = false;
        args.printBlack = false;
        args.mruCount = 12;
        args.useMidiForDisplay = false;
    });
    ASSERT_TRUE(dlg::RunUserPreferences(context, ui));
    EXPECT_EQ(context.PageGeometry().GetActiveUnitName(), "cm");
    // The factor is stored as text with six decimals, not as an index into the unit list, so the
    // order of that list can change without spoiling saved settings.
    EXPECT_EQ(config->GetString("Preferences.Units", ""), "500.000000");
    EXPECT_FALSE(context.Services().GetControlFlags()->oneBasedPatches);
    // The choice reaches the running program through the flags and the next start through the key
    // checked below, so both have to change.
    EXPECT_FALSE(context.Services().GetControlFlags()->allColoursToBlack);
    EXPECT_FALSE(context.Services().GetControlFlags()->displayMidiMode);
    EXPECT_FALSE(config->GetBool("Print.AllColorsToBlack", true));
    EXPECT_TRUE(context.DialogMemory().GetDisableWarning());
    EXPECT_TRUE(config->GetBool("Preferences.DisableWarnings", false));
    // The default passed here is true, so this holds only if the false written above is no longer
    // in force.
    EXPECT_TRUE(config->GetBool("Warnings.TieDifferentPitchNotes", true)) << "each warning's own switch is gone";
    EXPECT_TRUE(context.Services().GetControlFlags()->showTransposeWarning);
    EXPECT_EQ(context.DialogMemory().GetNumFilesToDisplay(), 12);
    EXPECT_EQ(config->GetString("Preferences.Language", ""), "qswusa");
    // This is the whole list of messages: confirming the other changes tells the user nothing.
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{
                              "Changes to language settings will take effect the next time the program is started."});
    EXPECT_EQ(ui.Prompts().back().caption, "Quillstave Vododava") << "the product's name alone";

    // The same language again says nothing; the next opening shows what was chosen.
    Answer<data::PreferencesArgs>({});
    ASSERT_TRUE(dlg::RunUserPreferences(context, ui));
    // The count is still the one message from the first run.
    EXPECT_EQ(ui.Texts().size(), 1U);
    EXPECT_EQ(Shown<data::PreferencesArgs>().patchTypeIndex, 0);
    EXPECT_EQ(Shown<data::PreferencesArgs>().unitTypeIndex, 1);
    EXPECT_EQ(config->GetInt("Preferences.FileListSize", 0), 12);

    // Ticking "Show warnings" again does not bring the switches back.
    Answer<data::PreferencesArgs>([](data::PreferencesArgs& args) { args.showWarnings = true; });
    ASSERT_TRUE(dlg::RunUserPreferences(context, ui));
    EXPECT_FALSE(context.DialogMemory().GetDisableWarning());
    EXPECT_TRUE(config->GetBool("Warnings.TieDifferentPitchNotes", true));
}

TEST_F(SettingsEditorsTest, ARecentFileCountOutsideItsRangeKeepsPreferencesOpen)
{
    // 16 is the first count above the range.
    Answer<data::PreferencesArgs>([](data::PreferencesArgs& args) { args.mruCount = 16; });
    EXPECT_FALSE(dlg::RunUserPreferences(context, ui));
    EXPECT_EQ(refusal, "Recent files must be between 0 and 15.");
}

TEST(LayoutFieldsTest, StaveSizesAndDivisionsFollowTheirScrollPositions)
{
    // The scroll bar has positions 0 to 8. A line gap below the first step gives 0, one far beyond
    // the last gives 8, and one between two steps, such as 60, goes to a step as well.
    EXPECT_EQ(dlg::StaveSizeIndexOf(60), 0);
    EXPECT_EQ(dlg::StaveSizeIndexOf(20), 0);
    EXPECT_EQ(dlg::StaveSizeIndexOf(150), 4);
    EXPECT_EQ(dlg::StaveSizeIndexOf(900), 8);
    // The label is the line gap divided by the units' factor, with two decimals: position 8 is a
    // gap of 250, and 250 / 50 is 5.00.
    EXPECT_EQ(dlg::StaveSizeLabel(8, 50.0, "mm"), "5.00mm");
    // Position 4 is a gap of 150, and 150 / 1270 is 0.118, shown as 0.12.
    EXPECT_EQ(dlg::StaveSizeLabel(4, 1270.0, "inches"), "0.12inches");
    // Each position doubles the one before, starting at an eighth of the 96 ticks given: 96 / 8 =
    // 12.
    const std::vector<int> ticks{12, 24, 48, 96, 192};
    // The labels run at half the tick values, so position 3 stands for 96 ticks but reads 48.
    const std::vector<std::string> labels{"6", "12", "24", "48", "96"};
    for (int position = 0; position <= 4; ++position) {
        EXPECT_EQ(dlg::TicksPerDivisionAt(96, position), ticks[position]);
        EXPECT_EQ(dlg::DivisionLabel(96, position), labels[position]);
    }
    EXPECT_EQ(dlg::DivisionPosition(96, 96), 3);
    // A division smaller than the first step ends at position 0, just as one that is too large
    // ends at 4.
    EXPECT_EQ(dlg::DivisionPosition(96, 1), 0);
    EXPECT_EQ(dlg::DivisionPosition(96, 5000), 4) << "the search stays within the scroll bar's range";
}

TEST(LayoutFieldsTest, OnlyADivisionFactorFromAQuarterToFourIsTaken)
{
    // "3" is not among the factors offered in the list but lies within the range, so the box takes
    // typed numbers too.
    for (const std::string text : {"0.25", "0.5", "1", "2", "4", "3"}) {
        LayoutArgs args;
        args.divisionFactor.selection = text;
        EXPECT_TRUE(dlg::ConvertLayoutArgs(args).has_value()) << text;
    }
    // Besides values out of range, an empty text, a word and a number with something after it are
    // refused; "1x" must not be read as 1.
    for (const std::string text : {"0.1", "8", "", "two", "1x"}) {
        LayoutArgs args;
        args.divisionFactor.selection = text;
        const auto factor = dlg::ConvertLayoutArgs(args);
        ASSERT_FALSE(factor.has_value()) << text;
        EXPECT_EQ(factor.error(), "The division factor must be a number from 0.25 to 4.");
    }
}

TEST_F(SettingsEditorsTest, LayoutKeepsALineGapBetweenTheStepsUnlessTheSizeIsChanged)
{
    // A gap of 60 falls between two steps of the scroll bar. The dialog can only show it as step
    // 0, so storing the step on OK would change the staves without the user asking for it.
    context.PageGeometry().SetLineGap(60);
    context.EditSettings().SetDivisionFactor(2.0);
    Answer<LayoutArgs>([](LayoutArgs& args) { args.widthPercent = 150; });
    ASSERT_TRUE(dlg::RunLayout(context, ui));
    EXPECT_EQ(Shown<LayoutArgs>().staveSizeIndex, 0);
    EXPECT_EQ(Shown<LayoutArgs>().divisionFactor.strings, (std::vector<std::string>{"0.25", "0.5", "1", "2", "4"}));
    // The factor 2.0 is found in the list as its fourth entry.
    EXPECT_EQ(Shown<LayoutArgs>().divisionFactor.selIndex, 3);
    // Only the width was changed, so the gap keeps its exact value.
    EXPECT_EQ(context.PageGeometry().GetLineGap(), 60);
    EXPECT_EQ(context.PageGeometry().GetWidthFactor(), 150);
    EXPECT_DOUBLE_EQ(context.EditSettings().GetDivisionFactor(), 2.0);

    Answer<LayoutArgs>([](LayoutArgs& args) {
        // Moving to another step is what makes the dialog store a gap, here 150 for step 4.
        args.staveSizeIndex = 4;
        args.divisionFactor.selection = "0.5";
    });
    ASSERT_TRUE(dlg::RunLayout(context, ui));
    EXPECT_EQ(context.PageGeometry().GetLineGap(), 150);
    // The head width follows the line gap at 1.3 times its size: 150 * 1.3 = 195.
    EXPECT_EQ(context.PageGeometry().GetHeadWidth(), 195);
    EXPECT_DOUBLE_EQ(context.EditSettings().GetDivisionFactor(), 0.5);
}

TEST_F(SettingsEditorsTest, LayoutSizesTheCurrentToolsDragImageStoreAnew)
{
    // The note tool keeps the pixels under its drag image in a store sized
    // for the staves; after larger staves its image would leave traces.
    struct Tool : BasicTool {
        Tool() : BasicTool(nullptr, nullptr, {}, 2) {}
        void SaveBackground() override { ++saved; }
        int saved{0};
    };
    test::OfferedTool offered;
    MusicToolManager tools(&context, &notifier, {}, offered.Factory());
    const auto tool = offered.Choose(tools, std::make_shared<Tool>());
    // The layout command reaches the current tool through the context, so the manager has to be
    // registered before the dialog runs.
    context.KeepToolManager(&tools);
    Answer<LayoutArgs>([](LayoutArgs& args) { args.staveSizeIndex = 8; });
    EXPECT_TRUE(dlg::RunLayout(context, ui));
    EXPECT_EQ(tool->saved, 1);
    // The count is still 1 after this run, so the tool is asked only when the layout is confirmed.
    Answer<LayoutArgs>([](LayoutArgs& args) { args.staveSizeIndex = 0; }, platform::Answer::Cancel);
    EXPECT_FALSE(dlg::RunLayout(context, ui));
    EXPECT_EQ(tool->saved, 1) << "Cancel leaves the store as it is";
    // The manager is local to this test while the context belongs to the fixture and lives longer,
    // so the context must not go on holding its address.
    context.KeepToolManager(nullptr);
}

// The dialog shows the switches the import reads; a configuration that holds
// only the older bit set "MidiFile.FixStaves" reads as that choice.
TEST(MidiFilePreferencesTest, TheDialogShowsAndWritesTheSwitchesTheImportReads)
{
    struct Case {
        const char* stored;
        bool multiple;
        int bass;
    };
    // In the older value, bit 1 creates a stave for each track, bit 2 changes the clef by track
    // name and bit 4 by the number of low notes. A bass choice of 0 means by name, 1 by low notes
    // and 2 neither. With 6 or 7 both clef bits are set and the name wins. A switch with a key of
    // its own overrides its bit: 4 with the low notes switch at false gives 2. With nothing
    // stored, the defaults are separate staves and the clef by name.
    for (const Case& c : std::vector<Case>{{"", true, 0},
                                           {"FixStaves 1", true, 2},
                                           {"FixStaves 6", false, 0},
                                           {"FixStaves 7", true, 0},
                                           {"FixStaves 4", false, 1},
                                           {"FixStaves 0", false, 2},
                                           {"FixStaves 4\nChangeClefIfMoreLowNotesThanHigh false", false, 2},
                                           {"ChangeClefIfBassInTrackName false", true, 2},
                                           {"ChangeClefIfBassInTrackName false\nChangeClefIfMoreLowNotesThanHigh true\n"
                                            "CreateStavePerTrack false",
                                            false, 1}}) {
        Config config(nullptr);
        // The text takes the form of the settings file, a named section with its keys in braces,
        // so the loading is tested along with the reading.
        std::istringstream file(std::string("MidiFile\n{\n") + c.stored + "\n}\n");
        config.Load(file);
        Filter defaults;
        const auto args = dlg::FillMidiFilePreferencesArgs(config, defaults);
        EXPECT_EQ(args.createMultipleStaves, c.multiple) << c.stored;
        EXPECT_EQ(args.bassSelection, c.bass) << c.stored;
        // The import reads the same configuration independently of the dialog, and the two have to
        // agree, or the user would be shown a setting that is not in use.
        const auto flags = MidiFileReaderFlags::Read(config);
        EXPECT_EQ(flags.createStavePerTrack, c.multiple) << c.stored;
        EXPECT_EQ(flags.changeClefIfBassInTrackName, c.bass == 0) << c.stored;
        EXPECT_EQ(flags.changeClefIfMoreLowNotesThanHigh, c.bass == 1) << c.stored;
    }
    struct Written {
        dlg::MidiFilePreferencesArgs args;
        int fixStaves;
    };
    // The older bit set is still written beside the switches. Multiple staves count 1, the clef by
    // name 2 and by low notes 4, so the first record gives 1 + 2 = 3.
    for (const Written& w : std::vector<Written>{
             {{true, true, 0}, 3}, {{false, false, 1}, 4}, {{false, false, 2}, 0}, {{true, false, 2}, 1}}) {
        // A new configuration for each record leaves no key from the one before, which could
        // otherwise supply the expected value.
        Config config(nullptr);
        Filter defaults;
        dlg::ApplyMidiFilePreferencesArgs(w.args, config, defaults);
        EXPECT_EQ(config.GetInt("MidiFile.FixStaves", -1), w.fixStaves);
        // Taking patches from text is kept in the default filter and not among the import
        // switches.
        EXPECT_EQ(defaults.Has(Filter::PatchesFromText), w.args.patchesFromText);
        // Reading the switches back shows that what was written means the same to the import as it
        // did in the dialog.
        const auto flags = MidiFileReaderFlags::Read(config);
        EXPECT_EQ(flags.createStavePerTrack, w.args.createMultipleStaves);
        EXPECT_EQ(flags.changeClefIfBassInTrackName, w.args.bassSelection == 0);
        EXPECT_EQ(flags.changeClefIfMoreLowNotesThanHigh, w.args.bassSelection == 1);
    }
}

TEST(AboutTest, TheLinksAreTheProgramsOwnUntilTheSettingsNameOthers)
{
    Config config(nullptr);
    // With an empty configuration the built-in pages are used, and the text shown for the link is
    // worked out from the home page's address.
    const auto byDefault = dlg::FillAboutArgs(config);
    EXPECT_EQ(byDefault.homePage, dlg::kDefaultHomePage);
    EXPECT_EQ(byDefault.privacyPage, dlg::kDefaultPrivacyPage);
    EXPECT_EQ(byDefault.hostText, "quillstave.example.org");
    EXPECT_FALSE(byDefault.noticeText.empty());
    config.SetString("About.HomePage", "https://example.org:8080/music?page=1");
    config.SetString("About.PrivacyPage", "https://example.org/privacy");
    const auto args = dlg::FillAboutArgs(config);
    EXPECT_EQ(args.homePage, "https://example.org:8080/music?page=1");
    // The host text keeps the port but drops the scheme, the path and the query.
    EXPECT_EQ(args.hostText, "example.org:8080");
    EXPECT_EQ(args.privacyPage, "https://example.org/privacy");
    EXPECT_NE(args.versionText.find("4.0"), std::string::npos);
    // A text without a scheme or path is returned whole, so the link still has something to show.
    EXPECT_EQ(dlg::HostOfAddress("quillstave"), "quillstave");
}

} // namespace
} // namespace qs::test
