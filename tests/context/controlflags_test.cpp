/*
 * Control flags are filled from a configuration when they are constructed, live on as a plain
 * copyable value, and go back to the configuration when WriteBack is called. The tests use a fake
 * configuration: they put texts into its values map before constructing the flags, and read its
 * writes list to see which keys were stored and in what order. Tables of key and member pointer
 * pairs let one loop cover many settings. Unusable values must end in a defined fallback, and that
 * fallback differs from field to field.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qscore/context/controlflags.h"
#include "testsupport/fakeconfig.h"

namespace {

using qs::ControlFlags;
using qs::test::FakeConfig;

TEST(ControlFlags, EmptyConfigurationGivesTheDefaults)
{
    const FakeConfig config;
    const ControlFlags flags(config);
    // Built without a configuration, for comparing a default whose number the test does not want
    // to repeat.
    const ControlFlags defaults;
    EXPECT_TRUE(flags.useDodgyChannelFix);
    EXPECT_EQ(flags.channel, -1);
    EXPECT_EQ(flags.controlPlayer, 3);
    EXPECT_EQ(flags.defaultKeySig, qs::KeySigType::CMajor);
    EXPECT_EQ(flags.crotchetHead, qs::SymbolIndex::CROTCHETHEAD);
    // The literal holds one backslash, which is a folder separator on Windows and an ordinary
    // character of the name elsewhere.
    EXPECT_EQ(flags.musicFolder, std::filesystem::path("music\\"));
    EXPECT_EQ(flags.musicFontName2, "RU3 Symbols2");
    EXPECT_EQ(flags.scrollerUnits, (geom::Point<int>{1, 1}));
    EXPECT_EQ(flags.scrollerLine, (geom::Point<int>{-2, 2}));
    EXPECT_FALSE(flags.GetFlag());
    EXPECT_FALSE(flags.doNotSaveConfig);
    EXPECT_EQ(flags.maxNumPages, defaults.maxNumPages);
}

// Every key reaches its own field: each is stored alone with a value other
// than its default.
TEST(ControlFlags, EachKeyIsReadIntoItsField)
{
    // The member pointer says which field a key belongs to, so a new boolean setting needs one
    // more row and no new code.
    struct BoolKey {
        const char* key;
        bool ControlFlags::*field;
    };
    const BoolKey boolKeys[] = {
        {"Record.ShowNotes", &ControlFlags::showNotesWhileRecording},
        {"Play.ShowPlayPosition", &ControlFlags::showPlayPosition},
        {"Preferences.ShowBarBeatTick", &ControlFlags::showBarBeatTick},
        {"Preferences.OneBasedPatches", &ControlFlags::oneBasedPatches},
        {"Preferences.OneBasedChannels", &ControlFlags::oneBasedChannels},
        {"Modes.DisplayPitchAsMidi", &ControlFlags::displayMidiMode},
        {"PassThrough.On", &ControlFlags::passThrough},
        {"Play.AllMidiOutput", &ControlFlags::allMidiOutput},
        {"Record.UseDodgyChannelFix", &ControlFlags::useDodgyChannelFix},
        {"Record.UsePresetChannel", &ControlFlags::usePresetChannel},
        {"Preferences.UseHexForMidiEvents", &ControlFlags::useHexForMidiEvents},
        {"Play.PlayEmptyTracks", &ControlFlags::playEmptyTracks},
        {"Play.WriteVelocityChanges", &ControlFlags::writeVelocityChanges},
        {"Preferences.UseMidiForNoteComparison", &ControlFlags::useMidiForNoteComparison},
        {"Debug.Ondrel", &ControlFlags::cheat},
        {"Preferences.UseVariableVelocity", &ControlFlags::useVariableVelocity},
        {"Preferences.UseTemplates", &ControlFlags::useTemplates},
        {"Display.VerticalLineFix", &ControlFlags::verticalLineFix},
        {"Record.SpeedRecord", &ControlFlags::speedRecord},
        {"Preferences.ShowLeftDropOnRepeatMarkers", &ControlFlags::showLeftDropOnRepeatMarkers},
        {"Display.UseMetaOutput", &ControlFlags::useMetaOutputForScreen},
        {"Modes.SelectBeamEnds", &ControlFlags::selectBeamEnds},
        {"Display.JustifyLastSystem", &ControlFlags::justifyLastSystem},
        {"Debug.ClipRulers", &ControlFlags::clipRulers},
        {"Debug.ResizeRulers", &ControlFlags::resizeRulers},
        {"Display.UseDoubleSharpSymbol", &ControlFlags::useDoubleSharpSymbol},
        {"Print.AllColorsToBlack", &ControlFlags::allColoursToBlack},
        {"Warnings.Transpose", &ControlFlags::showTransposeWarning},
        {"Preferences.RightButtonSetPointer", &ControlFlags::rightButtonSetPointer},
        {"Preferences.ShowUndoTrim", &ControlFlags::showUndoTrim},
        {"Preferences.Scroller.Scroller.UseTrackMode", &ControlFlags::scrollerUseTrackMode},
        {"Play.AutoRepeat", &ControlFlags::playAutoRepeat},
    };
    const ControlFlags defaults;
    for (const auto& [key, field] : boolKeys) {
        // A fresh configuration for each row, so that no key stored earlier can affect the result.
        FakeConfig config;
        // Stores the opposite of the default. The channel fix, for example, is on by default, so
        // its row stores false. A key that is misspelt or read into another field leaves this
        // field at its default and fails the next check.
        config.values[key] = defaults.*field ? "false" : "true";
        EXPECT_NE(ControlFlags(config).*field, defaults.*field) << key;
    }

    struct IntKey {
        const char* key;
        int ControlFlags::*field;
        int value;
    };
    // The values must differ from the defaults, or a key that is never read would pass:
    // ControlPlayer is 3 by default and gets 1 here. DefaultClef leaves the rising run of numbers
    // because 7 already counts as out of range and would be read back as 0, so it uses 6.
    const IntKey intKeys[] = {
        {"Play.ControlPlayer", &ControlFlags::controlPlayer, 1},
        {"Metronome.Mode", &ControlFlags::metronomeMode, 2},
        {"PassThrough.Device", &ControlFlags::passThroughDevice, 3},
        {"Play.Device", &ControlFlags::playerDevice, 4},
        {"Record.Device", &ControlFlags::recorderDevice, 5},
        {"Metronome.Device", &ControlFlags::metronomeDevice, 6},
        {"NotePlayer.Device", &ControlFlags::notePlayerDevice, 7},
        {"Play.VerboseLevel", &ControlFlags::verboseLevel, 8},
        {"Play.SingleChannelPatch", &ControlFlags::channel, 9},
        {"Preferences.DefaultTrackVelocity", &ControlFlags::defaultTrackVelocity, 100},
        {"Preferences.DefaultNoteVelocity", &ControlFlags::defaultNoteVelocity, 64},
        {"Preferences.DefaultClef", &ControlFlags::defaultClef, 6},
        {"Preferences.RoundNote", &ControlFlags::roundNote, 11},
        {"Preferences.ShowTab", &ControlFlags::showTab, 12},
        {"Display.StaveDefaultDistance", &ControlFlags::staveDefaultDistance, 13},
        {"Display.StaveFactor", &ControlFlags::staveFactor, 14},
        {"Play.UsePatchCaches", &ControlFlags::usePatchCaches, 15},
        {"Play.PatchBank", &ControlFlags::patchBank, 16},
        {"Play.DrumPatchBank", &ControlFlags::drumPatchBank, 17},
        {"Play.DrumPatch", &ControlFlags::drumPatch, 18},
        {"MidiFile.WriteMidiTime1", &ControlFlags::writeMidiTime1, 19},
        {"MidiFile.WriteMidiTime2", &ControlFlags::writeMidiTime2, 20},
        {"Debug.ShowObjectExtents", &ControlFlags::showObjectExtents, 21},
        {"MetaFile.PageSize.x", &ControlFlags::metaFilePageSizeX, 22},
        {"MetaFile.PageSize.y", &ControlFlags::metaFilePageSizeY, 23},
        {"MetaFile.SizeMethod", &ControlFlags::metaFileSizeMethod, 24},
        {"MetaFile.PageSizeMM.x", &ControlFlags::metaFilePageSizeXMM, 25},
        {"MetaFile.PageSizeMM.y", &ControlFlags::metaFilePageSizeYMM, 26},
        {"Preferences.PickArea", &ControlFlags::pickArea, 27},
        {"Preferences.MouseMoveTolerance", &ControlFlags::mouseMoveTolerance, 28},
        {"Midi.TieTolerance", &ControlFlags::tieTolerance, 29},
        {"Defaults.Tempo", &ControlFlags::defaultTempo, 30},
        {"Defaults.TimeSig.Numerator", &ControlFlags::defaultNumerator, 31},
        {"Defaults.TimeSig.Denominator", &ControlFlags::defaultDenominator, 32},
        {"Limits.MaxNoOfPages", &ControlFlags::maxNumPages, 33},
    };
    for (const auto& [key, field, value] : intKeys) {
        FakeConfig config;
        // The fake keeps texts, as the settings are read from text, so the number is converted
        // first.
        config.values[key] = std::to_string(value);
        EXPECT_EQ(ControlFlags(config).*field, value) << key;
    }

    // The keys that fit neither table are stored together in one configuration, and a separate
    // check for each field keeps them apart.
    FakeConfig config;
    config.values["Debug.SetDeletedMarkerToZero"] = "1";
    config.values["Directories.LoadData"] = "/home/me/scores";
    config.values["Defaults.MusicFontName"] = "A";
    config.values["Defaults.MusicFontName2"] = "B";
    // One half of each point is stored and the other left out. The halves are read separately, so
    // the missing one keeps its default: the units become 5 and 1 from a default of 1 and 1, the
    // line -2 and 7 from -2 and 2.
    config.values["Preferences.Scroller.Unit.x"] = "5";
    config.values["Preferences.Scroller.Line.y"] = "7";
    const ControlFlags flags(config);
    EXPECT_TRUE(flags.setDeletedMarkerToZero);
    EXPECT_EQ(flags.musicFolder, std::filesystem::path("/home/me/scores"));
    EXPECT_EQ(flags.musicFontName, "A");
    EXPECT_EQ(flags.musicFontName2, "B");
    EXPECT_EQ(flags.scrollerUnits, (geom::Point<int>{5, 1}));
    EXPECT_EQ(flags.scrollerLine, (geom::Point<int>{-2, 7}));
}

TEST(ControlFlags, PresetChannelSwitchesTheChannelFixOff)
{
    FakeConfig config;
    config.values["Record.UsePresetChannel"] = "true";
    // The fix is asked for in so many words, to show that the preset channel beats a stored
    // setting and not just the default. A change to the order in which the two are evaluated must
    // keep this result.
    config.values["Record.UseDodgyChannelFix"] = "true";
    const ControlFlags flags(config);
    EXPECT_TRUE(flags.usePresetChannel);
    EXPECT_FALSE(flags.useDodgyChannelFix);
}

TEST(ControlFlags, OutOfRangeClefAndNoteHeadBecomeZero)
{
    struct ClefCase {
        const char* text;
        int expected;
    };
    // Both ends of the range: 6 is the last clef accepted, 7 the first refused, and -1 lies below.
    // A refused clef becomes 0 and is not moved to the nearest valid one, so 7 does not turn into
    // 6.
    for (const auto& c : {ClefCase{"7", 0}, ClefCase{"-1", 0}, ClefCase{"6", 6}}) {
        FakeConfig config;
        config.values["Preferences.DefaultClef"] = c.text;
        EXPECT_EQ(ControlFlags(config).defaultClef, c.expected) << c.text;
    }

    using S = qs::SymbolIndex;
    struct HeadCase {
        const char* key;
        const char* text;
        // A pointer to the field, since the five heads are separate members of the same type.
        S ControlFlags::*field;
        S expected;
    };
    // A number and a text that is no number take different ways out. The numbers 41 and 181 give
    // Undefined, while abc gives MINIMHEAD. The key does not limit which symbol may be chosen: 110
    // stored for the drum head gives FLAT, and 226 for the breve head gives DD_MINIMREST.
    const HeadCase heads[] = {
        {"Notes.CrotchetHead", "41", &ControlFlags::crotchetHead, S::Undefined},
        {"Notes.CrotchetHead", "99", &ControlFlags::crotchetHead, S::CROTCHETHEAD},
        {"Notes.DrumHead", "110", &ControlFlags::drumHead, S::FLAT},
        {"Notes.BreveHead", "226", &ControlFlags::breveHead, S::DD_MINIMREST},
        {"Notes.SemiBreveHead", "181", &ControlFlags::semiBreveHead, S::Undefined},
        {"Notes.MinimHead", "abc", &ControlFlags::minimHead, S::MINIMHEAD},
    };
    for (const auto& c : heads) {
        FakeConfig config;
        config.values[c.key] = c.text;
        // The member access c.field binds tighter than the .* operator, so this reads the field
        // that c.field points to and needs no brackets.
        EXPECT_EQ(ControlFlags(config).*c.field, c.expected) << c.key << " = " << c.text;
    }
}

TEST(ControlFlags, DefaultKeySignatureIsReadByName)
{
    struct Case {
        const char* text;
        qs::KeySigType expected;
    };
    // A major key and its relative minor share one signature, so F sharp minor alone is read as
    // AMajor, with the sharp written as a word or as the # sign. The lower-case text is not
    // recognised and gives CMajor, the same as Invalid and as an empty configuration. Anyone who
    // renames the stored texts changes what existing settings files mean.
    const Case cases[] = {
        {"A Major/F# Minor", qs::KeySigType::AMajor},
        {"FSharp Minor", qs::KeySigType::AMajor},
        {"b flat major/g minor", qs::KeySigType::CMajor},
        {"Invalid", qs::KeySigType::CMajor},
    };
    for (const auto& c : cases) {
        FakeConfig config;
        config.values["Defaults.KeySignature"] = c.text;
        EXPECT_EQ(ControlFlags(config).defaultKeySig, c.expected) << c.text;
    }
}

TEST(ControlFlags, WriteBackStoresTheEighteenValuesInOrder)
{
    FakeConfig config;
    ControlFlags flags(config);
    // The device numbers are written as unsigned, so -1 comes out as 4294967295, which is 2 to the
    // power of 32 less 1. The values set here differ from one another, so a mix-up of the player
    // and the note player would show.
    flags.playerDevice = -1;
    flags.notePlayerDevice = 2;
    // One field feeds two keys: the folder must appear under both Directories.LoadData and
    // Directories.SaveData.
    flags.musicFolder = "/home/me/scores";
    // The flag reached through SetFlag is the one stored as Play.AutoRepeat, which the check of
    // that key below confirms.
    flags.SetFlag(true);
    flags.metronomeMode = 1;
    flags.WriteBack(config);

    const std::vector<std::string> expectedOrder{"Play.ShowPlayPosition",
                                                 "Record.ShowNotes",
                                                 "Preferences.ShowBarBeatTick",
                                                 "Preferences.OneBasedPatches",
                                                 "Preferences.OneBasedChannels",
                                                 "PassThrough.On",
                                                 "Play.AllMidiOutput",
                                                 "Metronome.Mode",
                                                 "PassThrough.Device",
                                                 "Play.Device",
                                                 "Record.Device",
                                                 "Metronome.Device",
                                                 "NotePlayer.Device",
                                                 "Play.AutoRepeat",
                                                 "Play.VerboseLevel",
                                                 "Directories.LoadData",
                                                 "Directories.SaveData",
                                                 "Warnings.Transpose"};
    // Comparing the whole list catches a missing, added, repeated or moved key. Other settings,
    // such as Defaults.Tempo, are read at the start but not written back.
    EXPECT_EQ(config.writes, expectedOrder);
    EXPECT_EQ(config.values["Play.Device"], "4294967295"); // unreadable as an int: next start uses 0
    EXPECT_EQ(config.values["Play.AutoRepeat"], "true");
    EXPECT_EQ(config.values["Directories.SaveData"], "/home/me/scores");

    // Flags built from the same configuration stand for the next start. Values survive the trip
    // except the -1 of the player device, which returns as 0.
    const ControlFlags reread(config);
    EXPECT_EQ(reread.playerDevice, 0);
    EXPECT_EQ(reread.notePlayerDevice, 2);
    EXPECT_EQ(reread.metronomeMode, 1);
    EXPECT_TRUE(reread.GetFlag());
    EXPECT_EQ(reread.musicFolder, flags.musicFolder);
}

TEST(ControlFlags, CopiesAreIndependentAndWriteNothingUnlessAsked)
{
    FakeConfig config;
    {
        // A shared object that is const can be changed only through a copy, which is how the next
        // lines go about it.
        auto shared = std::make_shared<const ControlFlags>(config);
        ControlFlags changed = *shared;
        changed.SetFlag(true);
        EXPECT_FALSE(shared->GetFlag());
        // Reading through the interface must see the change made on the object itself.
        qs::IControlFlags& asInterface = changed;
        EXPECT_TRUE(asInterface.GetFlag());
    }
    // The inner scope has ended, so the copy and the shared original are both destroyed by now. An
    // empty list shows that neither construction, change nor destruction stores anything.
    EXPECT_TRUE(config.writes.empty());

    ControlFlags replaced(config);
    // With this set, WriteBack returns without storing a single key, even though it is called
    // outright.
    replaced.doNotSaveConfig = true;
    replaced.WriteBack(config);
    EXPECT_TRUE(config.writes.empty());
}

} // namespace
