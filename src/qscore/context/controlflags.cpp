/*
 * Fills the program's flags from the configuration store and writes some of them back, both driven
 * by the one table kSettings. A row pairs a key with a pointer to member, whose type selects the
 * Read or Write overload through std::visit, and says in which directions the value travels. The
 * constructor reads the rows in order and then corrects values that do not fit together or are out
 * of range. A new setting of a type already handled needs only a row; a new type needs an
 * alternative in Field and a Read overload.
 */
#include "qscore/context/controlflags.h"

#include <algorithm>
#include <variant>

#include "qscore/base/names/keysignames.h"
#include "qscore/context/iconfig.h"

namespace qs {

namespace {

// Device numbers were always stored unsigned; keep the stored form.
struct Device {
    // The wrapper gives these int members a type of their own; as a bare int pointer they would be
    // written by SetInt instead.
    int ControlFlags::*member;
};

// A switch stored as a number: any number but 0 sets it.
struct NumberSwitch {
    // Wrapped so that it is not read by GetBool, which in Config does not convert a number such as
    // 2.
    bool ControlFlags::*member;
};

using Field = std::variant<bool ControlFlags::*, int ControlFlags::*, Device, NumberSwitch, std::string ControlFlags::*,
                           geom::Point<int> ControlFlags::*, SymbolIndex ControlFlags::*, KeySigType ControlFlags::*,
                           std::filesystem::path ControlFlags::*>;

enum class Kept { Read, ReadAndWritten, Written };

// A field's own initial value is its default, so the defaults live in one place.
struct Setting {
    const char* key;
    Field field;
    // Rows that name no direction are read only, so a value the program changes in them is not
    // kept.
    Kept kept = Kept::Read;
};

using CF = ControlFlags;

// The settings written back come first, in the order a new file has always
// had them.
constexpr Setting kSettings[] = {
    {"Play.ShowPlayPosition", &CF::showPlayPosition, Kept::ReadAndWritten},
    {"Record.ShowNotes", &CF::showNotesWhileRecording, Kept::ReadAndWritten},
    {"Preferences.ShowBarBeatTick", &CF::showBarBeatTick, Kept::ReadAndWritten},
    {"Preferences.OneBasedPatches", &CF::oneBasedPatches, Kept::ReadAndWritten},
    {"Preferences.OneBasedChannels", &CF::oneBasedChannels, Kept::ReadAndWritten},
    {"PassThrough.On", &CF::passThrough, Kept::ReadAndWritten},
    {"Play.AllMidiOutput", &CF::allMidiOutput, Kept::ReadAndWritten},
    {"Metronome.Mode", &CF::metronomeMode, Kept::ReadAndWritten},
    {"PassThrough.Device", Device{&CF::passThroughDevice}, Kept::ReadAndWritten},
    {"Play.Device", Device{&CF::playerDevice}, Kept::ReadAndWritten},
    {"Record.Device", Device{&CF::recorderDevice}, Kept::ReadAndWritten},
    {"Metronome.Device", Device{&CF::metronomeDevice}, Kept::ReadAndWritten},
    {"NotePlayer.Device", Device{&CF::notePlayerDevice}, Kept::ReadAndWritten},
    {"Play.AutoRepeat", &CF::playAutoRepeat, Kept::ReadAndWritten},
    {"Play.VerboseLevel", &CF::verboseLevel, Kept::ReadAndWritten},
    // The program has one music folder for loading and saving.
    {"Directories.LoadData", &CF::musicFolder, Kept::ReadAndWritten},
    {"Directories.SaveData", &CF::musicFolder, Kept::Written},
    {"Warnings.Transpose", &CF::showTransposeWarning, Kept::ReadAndWritten},

    {"Play.ControlPlayer", &CF::controlPlayer},
    {"Play.SingleChannelPatch", &CF::channel},
    {"Play.PlayEmptyTracks", &CF::playEmptyTracks},
    {"Play.WriteVelocityChanges", &CF::writeVelocityChanges},
    {"Play.UsePatchCaches", &CF::usePatchCaches},
    {"Play.PatchBank", &CF::patchBank},
    {"Play.DrumPatchBank", &CF::drumPatchBank},
    {"Play.DrumPatch", &CF::drumPatch},
    {"MidiFile.WriteMidiTime1", &CF::writeMidiTime1},
    {"MidiFile.WriteMidiTime2", &CF::writeMidiTime2},

    {"Record.SpeedRecord", &CF::speedRecord},
    {"Record.UseDodgyChannelFix", &CF::useDodgyChannelFix},
    {"Record.UsePresetChannel", &CF::usePresetChannel},

    {"Preferences.UseHexForMidiEvents", &CF::useHexForMidiEvents},
    {"Preferences.DefaultTrackVelocity", &CF::defaultTrackVelocity},
    {"Preferences.DefaultNoteVelocity", &CF::defaultNoteVelocity},
    {"Preferences.DefaultClef", &CF::defaultClef},
    {"Preferences.UseMidiForNoteComparison", &CF::useMidiForNoteComparison},
    {"Preferences.RoundNote", &CF::roundNote},
    {"Preferences.UseVariableVelocity", &CF::useVariableVelocity},
    {"Preferences.UseTemplates", &CF::useTemplates},
    {"Preferences.ShowTab", &CF::showTab},
    {"Preferences.ShowLeftDropOnRepeatMarkers", &CF::showLeftDropOnRepeatMarkers},
    {"Preferences.PickArea", &CF::pickArea},
    {"Preferences.MouseMoveTolerance", &CF::mouseMoveTolerance},
    {"Preferences.RightButtonSetPointer", &CF::rightButtonSetPointer},
    {"Preferences.ShowUndoTrim", &CF::showUndoTrim},
    {"Preferences.Scroller.Unit", &CF::scrollerUnits},
    {"Preferences.Scroller.Line", &CF::scrollerLine},
    {"Preferences.Scroller.Scroller.UseTrackMode", &CF::scrollerUseTrackMode},
    {"Modes.DisplayPitchAsMidi", &CF::displayMidiMode},
    {"Modes.SelectBeamEnds", &CF::selectBeamEnds},
    {"Midi.TieTolerance", &CF::tieTolerance},

    {"Display.VerticalLineFix", &CF::verticalLineFix},
    {"Display.StaveDefaultDistance", &CF::staveDefaultDistance},
    {"Display.StaveFactor", &CF::staveFactor},
    {"Display.UseMetaOutput", &CF::useMetaOutputForScreen},
    {"Display.JustifyLastSystem", &CF::justifyLastSystem},
    {"Display.UseDoubleSharpSymbol", &CF::useDoubleSharpSymbol},
    {"Print.AllColorsToBlack", &CF::allColoursToBlack},
    {"Limits.MaxNoOfPages", &CF::maxNumPages},

    {"Notes.DrumHead", &CF::drumHead},
    {"Notes.BreveHead", &CF::breveHead},
    {"Notes.SemiBreveHead", &CF::semiBreveHead},
    {"Notes.MinimHead", &CF::minimHead},
    {"Notes.CrotchetHead", &CF::crotchetHead},

    {"Defaults.Tempo", &CF::defaultTempo},
    {"Defaults.TimeSig.Numerator", &CF::defaultNumerator},
    {"Defaults.TimeSig.Denominator", &CF::defaultDenominator},
    {"Defaults.MusicFontName", &CF::musicFontName},
    {"Defaults.MusicFontName2", &CF::musicFontName2},
    {"Defaults.KeySignature", &CF::defaultKeySig},

    {"MetaFile.PageSize.x", &CF::metaFilePageSizeX},
    {"MetaFile.PageSize.y", &CF::metaFilePageSizeY},
    {"MetaFile.SizeMethod", &CF::metaFileSizeMethod},
    {"MetaFile.PageSizeMM.x", &CF::metaFilePageSizeXMM},
    {"MetaFile.PageSizeMM.y", &CF::metaFilePageSizeYMM},

    {"Debug.Ondrel", &CF::cheat},
    {"Debug.ShowObjectExtents", &CF::showObjectExtents},
    {"Debug.SetDeletedMarkerToZero", NumberSwitch{&CF::setDeletedMarkerToZero}},
    {"Debug.ClipRulers", &CF::clipRulers},
    {"Debug.ResizeRulers", &CF::resizeRulers},
};

// The value the member holds on entry is the fallback, so this works as a default only while the
// flags are freshly initialised.
void Read(const IConfig& config, const char* key, CF& flags, bool CF::*member)
{
    flags.*member = config.GetBool(key, flags.*member);
}

void Read(const IConfig& config, const char* key, CF& flags, int CF::*member)
{
    flags.*member = config.GetInt(key, flags.*member);
}

// Reads a signed int although the stored form is unsigned; text beyond the range of int does not
// convert in Config, and the initial value stays.
void Read(const IConfig& config, const char* key, CF& flags, Device device) { Read(config, key, flags, device.member); }

void Read(const IConfig& config, const char* key, CF& flags, NumberSwitch number)
{
    // The initial switch is passed as 0 or 1, so a missing key leaves it as it was. A stored 2 or
    // -1 sets it.
    flags.*number.member = config.GetInt(key, static_cast<int>(flags.*number.member)) != 0;
}

void Read(const IConfig& config, const char* key, CF& flags, std::string CF::*member)
{
    flags.*member = config.GetString(key, (flags.*member).c_str());
}

void Read(const IConfig& config, const char* key, CF& flags, geom::Point<int> CF::*member)
{
    // Uses two stored keys, the given one with ".x" and ".y" added, each with its own fallback.
    flags.*member = config.GetPoint(key, flags.*member);
}

// A number that is no sign of the music font becomes Undefined (draws nothing).
void Read(const IConfig& config, const char* key, CF& flags, SymbolIndex CF::*member)
{
    flags.*member = SymbolIndexToDefaultChar(config.GetInt(key, static_cast<int>(flags.*member)));
}

// "Invalid" names no key a new song could start in.
void Read(const IConfig& config, const char* key, CF& flags, KeySigType CF::*member)
{
    // The fallback is the name of the current key signature, so a missing key is converted back
    // from that name.
    const KeySigType read = KeySigTypeFromName(config.GetString(key, KeySigNameFromType(flags.*member)));
    if (read != KeySigType::Invalid) flags.*member = read;
}

// As stored: separators are converted where the folder is used.
void Read(const IConfig& config, const char* key, CF& flags, std::filesystem::path CF::*member)
{
    flags.*member = config.GetString(key, (flags.*member).string().c_str());
}

void Write(IConfig& config, const char* key, const CF& flags, bool CF::*member) { config.SetBool(key, flags.*member); }

void Write(IConfig& config, const char* key, const CF& flags, int CF::*member) { config.SetInt(key, flags.*member); }

void Write(IConfig& config, const char* key, const CF& flags, Device device)
{
    // With a 32-bit int, -1 is stored as 4294967295.
    config.SetUInt(key, static_cast<unsigned int>(flags.*device.member));
}

void Write(IConfig& config, const char* key, const CF& flags, std::filesystem::path CF::*member)
{
    config.SetString(key, (flags.*member).string());
}

// True when some Write overload takes this kind of member. The call inside is only checked for
// validity and never run. Number switches, strings, points, symbols and key signatures have no
// overload, so they can only be read.
template <typename Member>
constexpr bool kWritable = requires(IConfig& config, const CF& flags, Member member)
{
    Write(config, "", flags, member);
};

// Runs at compile time over the whole table, asking for each row that is saved whether its kind of
// member has a Write.
constexpr bool EveryWrittenSettingCanBeWritten()
{
    return std::ranges::all_of(kSettings, [](const Setting& setting) {
        return setting.kept == Kept::Read ||
               std::visit([](auto member) { return kWritable<decltype(member)>; }, setting.field);
    });
}
// Marking Debug.SetDeletedMarkerToZero as ReadAndWritten, for example, stops the build until a
// Write for NumberSwitch is added; without this check the row would be skipped silently when
// saving.
static_assert(EveryWrittenSettingCanBeWritten());

// Treble to barber-shop bass.
constexpr int kClefCount = 7;

// The cast folds both bounds into one test, since a negative number becomes a very large one. 0 to
// 6 pass unchanged, while 7 and -1 both give 0.
int ValidClef(int clef) { return static_cast<unsigned>(clef) < static_cast<unsigned>(kClefCount) ? clef : 0; }

} // namespace

// The member initialisers have run before this body, which is what lets Read use the current
// values as defaults. The corrections come after the loop because they need the loaded values. The
// two members corrected belong to rows that are only read, so WriteBack does not carry the
// corrections into the store.
ControlFlags::ControlFlags(const IConfig& config)
{
    for (const Setting& setting : kSettings) {
        if (setting.kept == Kept::Written) continue;
        // The lambda is compiled once for each alternative of Field, so a missing Read overload is
        // a build error.
        std::visit([&](auto member) { Read(config, setting.key, *this, member); }, setting.field);
    }
    // A preset channel already puts every note where it belongs.
    if (usePresetChannel) useDodgyChannelFix = false;
    defaultClef = ValidClef(defaultClef);
}

// Changes the store only; putting it into a file is a separate step. Keys of rows that are only
// read keep whatever the store holds.
void ControlFlags::WriteBack(IConfig& config) const
{
    // Leaves the store entirely as it was, not just the file.
    if (doNotSaveConfig) return;
    for (const Setting& setting : kSettings) {
        if (setting.kept == Kept::Read) continue;
        std::visit(
            [&](auto member) {
                // std::visit compiles the lambda for the kinds without a Write too, and a plain if
                // would not build for them. The static_assert above ensures that no row reaching
                // this point is one of those.
                if constexpr (kWritable<decltype(member)>) Write(config, setting.key, *this, member);
            },
            setting.field);
    }
}

} // namespace qs
