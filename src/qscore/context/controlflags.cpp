#include "qscore/context/controlflags.h"

#include "qscore/base/names/keysignames.h"
#include "qscore/context/iconfig.h"

namespace qs {

namespace {

// Each field's own initial value is its default, so the defaults live in one place.
void Read(const IConfig& config, const char* key, bool& field) { field = config.GetBool(key, field); }
void Read(const IConfig& config, const char* key, int& field) { field = config.GetInt(key, field); }
void Read(const IConfig& config, const char* key, std::string& field) { field = config.GetString(key, field.c_str()); }
void Read(const IConfig& config, const char* key, geom::Point<int>& field) { field = config.GetPoint(key, field); }

// A number that is no sign of the music font becomes Undefined (draws nothing).
void ReadNoteHead(const IConfig& config, const char* key, SymbolIndex& field)
{
    field = SymbolIndexToDefaultChar(config.GetInt(key, static_cast<int>(field)));
}

// "Invalid" names no key a new song could start in.
KeySigType ReadKeySig(const IConfig& config, const char* key, KeySigType def)
{
    const KeySigType read = KeySigTypeFromName(config.GetString(key, KeySigNameFromType(def)));
    return read == KeySigType::Invalid ? def : read;
}

// Treble to barber-shop bass.
constexpr int kClefCount = 7;

int ValidClef(int clef) { return static_cast<unsigned>(clef) < static_cast<unsigned>(kClefCount) ? clef : 0; }

// Device numbers were always stored unsigned; keep the stored form.
void WriteDevice(IConfig& config, const char* key, int device)
{
    config.SetUInt(key, static_cast<unsigned int>(device));
}

} // namespace

ControlFlags::ControlFlags(const IConfig& config)
{
    ReadPlaySettings(config);
    ReadRecordSettings(config);
    ReadPreferences(config);
    ReadDisplaySettings(config);
    ReadNoteHeads(config);
    ReadDefaults(config);
    ReadMetaFileSizes(config);
    ReadDebugSwitches(config);
}

void ControlFlags::ReadPlaySettings(const IConfig& config)
{
    Read(config, "Play.ShowPlayPosition", showPlayPosition);
    Read(config, "Play.AllMidiOutput", allMidiOutput);
    Read(config, "Play.ControlPlayer", controlPlayer);
    Read(config, "Play.Device", playerDevice);
    Read(config, "Play.VerboseLevel", verboseLevel);
    Read(config, "Play.SingleChannelPatch", channel);
    Read(config, "Play.PlayEmptyTracks", playEmptyTracks);
    Read(config, "Play.WriteVelocityChanges", writeVelocityChanges);
    Read(config, "Play.UsePatchCaches", usePatchCaches);
    Read(config, "Play.PatchBank", patchBank);
    Read(config, "Play.DrumPatchBank", drumPatchBank);
    Read(config, "Play.DrumPatch", drumPatch);
    Read(config, "Play.AutoRepeat", playAutoRepeat);
    Read(config, "Metronome.Mode", metronomeMode);
    Read(config, "Metronome.Device", metronomeDevice);
    Read(config, "PassThrough.On", passThrough);
    Read(config, "PassThrough.Device", passThroughDevice);
    Read(config, "NotePlayer.Device", notePlayerDevice);
    Read(config, "MidiFile.WriteMidiTime1", writeMidiTime1);
    Read(config, "MidiFile.WriteMidiTime2", writeMidiTime2);
}

void ControlFlags::ReadRecordSettings(const IConfig& config)
{
    Read(config, "Record.ShowNotes", showNotesWhileRecording);
    Read(config, "Record.Device", recorderDevice);
    Read(config, "Record.SpeedRecord", speedRecord);
    Read(config, "Record.UseDodgyChannelFix", useDodgyChannelFix);
    Read(config, "Record.UsePresetChannel", usePresetChannel);
    // A preset channel already puts every note where it belongs.
    if (usePresetChannel) useDodgyChannelFix = false;
}

void ControlFlags::ReadPreferences(const IConfig& config)
{
    Read(config, "Preferences.ShowBarBeatTick", showBarBeatTick);
    Read(config, "Preferences.OneBasedPatches", oneBasedPatches);
    Read(config, "Preferences.OneBasedChannels", oneBasedChannels);
    Read(config, "Preferences.UseHexForMidiEvents", useHexForMidiEvents);
    Read(config, "Preferences.DefaultTrackVelocity", defaultTrackVelocity);
    Read(config, "Preferences.DefaultNoteVelocity", defaultNoteVelocity);
    Read(config, "Preferences.DefaultClef", defaultClef);
    defaultClef = ValidClef(defaultClef);
    Read(config, "Preferences.UseMidiForNoteComparison", useMidiForNoteComparison);
    Read(config, "Preferences.RoundNote", roundNote);
    Read(config, "Preferences.UseVariableVelocity", useVariableVelocity);
    Read(config, "Preferences.UseTemplates", useTemplates);
    Read(config, "Preferences.ShowTab", showTab);
    Read(config, "Preferences.ShowLeftDropOnRepeatMarkers", showLeftDropOnRepeatMarkers);
    Read(config, "Preferences.PickArea", pickArea);
    Read(config, "Preferences.MouseMoveTolerance", mouseMoveTolerance);
    Read(config, "Preferences.RightButtonSetPointer", rightButtonSetPointer);
    Read(config, "Preferences.ShowUndoTrim", showUndoTrim);
    Read(config, "Preferences.Scroller.Unit", scrollerUnits);
    Read(config, "Preferences.Scroller.Line", scrollerLine);
    Read(config, "Preferences.Scroller.Scroller.UseTrackMode", scrollerUseTrackMode);
    Read(config, "Modes.DisplayPitchAsMidi", displayMidiMode);
    Read(config, "Modes.SelectBeamEnds", selectBeamEnds);
    Read(config, "Midi.TieTolerance", tieTolerance);
    Read(config, "Warnings.Transpose", showTransposeWarning);
}

void ControlFlags::ReadDisplaySettings(const IConfig& config)
{
    Read(config, "Display.VerticalLineFix", verticalLineFix);
    Read(config, "Display.StaveDefaultDistance", staveDefaultDistance);
    Read(config, "Display.StaveFactor", staveFactor);
    Read(config, "Display.UseMetaOutput", useMetaOutputForScreen);
    Read(config, "Display.JustifyLastSystem", justifyLastSystem);
    Read(config, "Display.UseDoubleSharpSymbol", useDoubleSharpSymbol);
    Read(config, "Print.AllColorsToBlack", allColoursToBlack);
    Read(config, "Limits.MaxNoOfPages", maxNumPages);
    musicFolder = config.GetString("Directories.LoadData", musicFolder.string().c_str());
}

void ControlFlags::ReadNoteHeads(const IConfig& config)
{
    ReadNoteHead(config, "Notes.DrumHead", drumHead);
    ReadNoteHead(config, "Notes.BreveHead", breveHead);
    ReadNoteHead(config, "Notes.SemiBreveHead", semiBreveHead);
    ReadNoteHead(config, "Notes.MinimHead", minimHead);
    ReadNoteHead(config, "Notes.CrotchetHead", crotchetHead);
}

void ControlFlags::ReadDefaults(const IConfig& config)
{
    Read(config, "Defaults.Tempo", defaultTempo);
    Read(config, "Defaults.TimeSig.Numerator", defaultNumerator);
    Read(config, "Defaults.TimeSig.Denominator", defaultDenominator);
    Read(config, "Defaults.MusicFontName", musicFontName);
    Read(config, "Defaults.MusicFontName2", musicFontName2);
    defaultKeySig = ReadKeySig(config, "Defaults.KeySignature", defaultKeySig);
}

void ControlFlags::ReadMetaFileSizes(const IConfig& config)
{
    Read(config, "MetaFile.PageSize.x", metaFilePageSizeX);
    Read(config, "MetaFile.PageSize.y", metaFilePageSizeY);
    Read(config, "MetaFile.SizeMethod", metaFileSizeMethod);
    Read(config, "MetaFile.PageSizeMM.x", metaFilePageSizeXMM);
    Read(config, "MetaFile.PageSizeMM.y", metaFilePageSizeYMM);
}

void ControlFlags::ReadDebugSwitches(const IConfig& config)
{
    Read(config, "Debug.Ondrel", cheat);
    Read(config, "Debug.ShowObjectExtents", showObjectExtents);
    setDeletedMarkerToZero = config.GetInt("Debug.SetDeletedMarkerToZero", 0) != 0;
    Read(config, "Debug.ClipRulers", clipRulers);
    Read(config, "Debug.ResizeRulers", resizeRulers);
}

void ControlFlags::WriteBack(IConfig& config) const
{
    if (doNotSaveConfig) return;
    config.SetBool("Play.ShowPlayPosition", showPlayPosition);
    config.SetBool("Record.ShowNotes", showNotesWhileRecording);
    config.SetBool("Preferences.ShowBarBeatTick", showBarBeatTick);
    config.SetBool("Preferences.OneBasedPatches", oneBasedPatches);
    config.SetBool("Preferences.OneBasedChannels", oneBasedChannels);
    config.SetBool("PassThrough.On", passThrough);
    config.SetBool("Play.AllMidiOutput", allMidiOutput);
    config.SetInt("Metronome.Mode", metronomeMode);
    WriteDevice(config, "PassThrough.Device", passThroughDevice);
    WriteDevice(config, "Play.Device", playerDevice);
    WriteDevice(config, "Record.Device", recorderDevice);
    WriteDevice(config, "Metronome.Device", metronomeDevice);
    WriteDevice(config, "NotePlayer.Device", notePlayerDevice);
    config.SetBool("Play.AutoRepeat", playAutoRepeat);
    config.SetInt("Play.VerboseLevel", verboseLevel);
    // The program has one music folder for loading and saving.
    config.SetString("Directories.LoadData", musicFolder.string());
    config.SetString("Directories.SaveData", musicFolder.string());
    config.SetBool("Warnings.Transpose", showTransposeWarning);
}

} // namespace qs
