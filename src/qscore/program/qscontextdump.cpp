// The state report: every setting the context holds, by name, as text.
#include <array>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "common/enumname.h"
#include "qscleancore/symbolindex.h"
#include "qscore/base/names/accidentalnames.h"
#include "qscore/base/names/keysignames.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/base/unknowntext.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/display/displaylist.h"
#include "qscore/io/jsontext.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/pagesize.h"
#include "qscore/program/qscontext.h"

namespace qs {

namespace {

using Report = std::map<std::string, std::string>;

// The overload is picked by the argument's declared type, and that alone decides the text: a bool
// gives TrueFalseText's word, while the same setting held as an int gives a number. An unsigned or
// long argument fits no overload better than another and will not compile.
std::string ValueText(bool value) { return TrueFalseText(value); }

// An optional that was never set reads "null", which keeps it apart from one set to false. The
// inner call goes to the plain bool overload.
std::string ValueText(const std::optional<bool>& value) { return value ? ValueText(*value) : "null"; }

std::string ValueText(int value) { return fmt::format("{}", value); }

// The format has six fixed decimals, so 1.0 reads "1.000000" and anything below half a millionth
// reads as zero.
std::string ValueText(double value) { return fmt::format("{:f}", value); }

// The cast wraps negative numbers round instead of showing a minus sign: with a 32-bit int, -1
// reads "4294967295". Zero and positive values read the same as through ValueText.
std::string Unsigned(int value) { return fmt::format("{}", static_cast<unsigned int>(value)); }

// The colour's packed value is written in decimal, not hex, so 0xFF reads "255".
std::string Unsigned(Colour colour) { return fmt::format("{}", colour.value); }

std::string Pair(const geom::Point<int>& point) { return fmt::format("({}, {})", point.x, point.y); }

// Runs each item through the given formatter and puts ", " between the results; an empty range
// gives an empty string. The formatter must return something that can be appended to a string.
template <typename Range, typename Format>
std::string Joined(const Range& items, Format format)
{
    std::string text;
    for (const auto& item : items) {
        // The separator depends on the text so far, not on the item's position: "a", "b" gives "a,
        // b", but leading items that format to nothing leave no comma behind them.
        if (!text.empty()) text += ", ";
        text += format(item);
    }
    return text;
}

// The clef number is the position in the table, so 0 is "Treble" and 4 is "Drum". The order is
// therefore part of the mapping: a name inserted in the middle would shift the names of the clefs
// after it.
std::string ClefName(int clef)
{
    static constexpr std::array<const char*, 7> kNames{"Treble",           "Bass",          "Alto", "Tenor", "Drum",
                                                       "BarberShopTreble", "BarberShopBass"};
    return EnumName(clef, kNames);
}

// As with the clefs, the table's order must follow the numeric order of PlayerStatus, and a new
// status needs its name at the matching position.
std::string PlayerStatusName(PlayerStatus status)
{
    static constexpr std::array<const char*, 3> kNames{"Playing", "Paused", "Stopped"};
    return EnumName(status, kNames);
}

// Gives the glyph's symbol name in capitals. The conversion is done on the a to z range by hand,
// so it does not depend on the locale, and digits, underscores and other characters stay as they
// are.
std::string HeadName(SymbolIndex glyph)
{
    std::string name = SymbolIndexToString(glyph);
    for (char& c : name) {
        // The offset within the alphabet is kept: in ASCII 'h' is 104, and 104 - 97 + 65 = 72,
        // which is 'H'.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

// One line per symbol, as label and value pairs parted by spaces. The values are not quoted, so a
// name with spaces in it runs on until the next label. The labels are not all the field names:
// "listingTitle" is name, and "offset" is the horizontal offset.
std::string SymbolText(const SymbolDefinition& symbol)
{
    return fmt::format("listingTitle {} symbol {} font {} pointSize {} offset {}", symbol.name, symbol.string,
                       symbol.font, symbol.pointSize, symbol.xOffset);
}

// The number of strings comes from the class constant, not from the tab, so it is the same for
// each definition; only the number of lines is the tab's own.
std::string GuitarTabText(const GuitarTabDefinition& tab)
{
    return fmt::format("listingTitle {} displayTitle {} numStrings {} numLines {}", tab.name, tab.text,
                       GuitarTabDefinition::kFieldSize, tab.rowCount);
}

// Sorts the flags into tables by how they are to be written, then turns each table into entries
// with one loop. The report is a map ordered by key, so the order within a table has no effect on
// the result, but a name used twice under the same prefix would leave just the value written last.
void AddFlags(Report& r, const ControlFlags& f)
{
    // The first member of each pair is the name in the report, which need not match the field:
    // metaFilePageSizeX is reported as "nMetaFilePageSizeX". setDeletedMarkerToZero is a condition
    // written as 1 or 0 here, unlike the true or false flags further down.
    const std::pair<const char*, int> ints[] = {
        {"channel", f.channel},
        {"showObjectExtents", f.showObjectExtents},
        {"setDeletedMarkerToZero", f.setDeletedMarkerToZero ? 1 : 0},
        {"nMetaFilePageSizeX", f.metaFilePageSizeX},
        {"nMetaFilePageSizeY", f.metaFilePageSizeY},
        {"nMetaFileSizeMethod", f.metaFileSizeMethod},
        {"nMetaFilePageSizeXMM", f.metaFilePageSizeXMM},
        {"nMetaFilePageSizeYMM", f.metaFilePageSizeYMM},
        {"startBarNum", f.startBarNum},
        {"pickArea", f.pickArea},
        {"mouseMoveTolerance", f.mouseMoveTolerance},
        {"tieTolerance", f.tieTolerance},
        {"defaultTempo", f.defaultTempo},
        {"defaultNumerator", f.defaultNumerator},
        {"defaultDenominator", f.defaultDenominator},
        {"maxNumPages", f.maxNumPages},
        {"metronomeMode", f.metronomeMode},
        {"verboseLevel", f.verboseLevel},
        {"defaultTrackVelocity", f.defaultTrackVelocity},
        {"defaultNoteVelocity", f.defaultNoteVelocity},
        {"roundNote", f.roundNote},
        {"showTab", f.showTab},
        {"staveDefaultDistance", f.staveDefaultDistance},
        {"staveFactor", f.staveFactor},
        {"usePatchCaches", f.usePatchCaches},
        {"patchBank", f.patchBank},
        {"drumPatchBank", f.drumPatchBank},
        {"writeMidiTime1", f.writeMidiTime1},
        {"writeMidiTime2", f.writeMidiTime2},
    };
    // The prefix is added here, so the tables hold bare names: "channel" becomes "flags_channel".
    // It also keeps these entries apart from settings of the same name in the other groups.
    for (const auto& [name, value] : ints) r[fmt::format("flags_{}", name)] = ValueText(value);

    // These stand apart from the table above because of Unsigned: a field holding -1 comes out as
    // a large positive number rather than "-1". Moving an entry between the two tables changes its
    // text for negative values only.
    const std::pair<const char*, int> unsignedValues[] = {
        {"passThroughDevice", f.passThroughDevice},
        {"playerDevice", f.playerDevice},
        {"recorderDevice", f.recorderDevice},
        {"metronomeDevice", f.metronomeDevice},
        {"notePlayerDevice", f.notePlayerDevice},
        {"controlPlayer", f.controlPlayer},
        {"drumPatch", f.drumPatch},
    };
    for (const auto& [name, value] : unsignedValues) r[fmt::format("flags_{}", name)] = Unsigned(value);

    // The pair's second type must stay bool. It is what makes ValueText below choose the bool
    // overload; in a table of int the same flags would read 1 and 0.
    const std::pair<const char*, bool> bools[] = {
        {"showNotesWhileRecording", f.showNotesWhileRecording},
        {"showPlayPosition", f.showPlayPosition},
        {"showBarBeatTick", f.showBarBeatTick},
        {"oneBasedPatches", f.oneBasedPatches},
        {"oneBasedChannels", f.oneBasedChannels},
        {"displayMidiMode", f.displayMidiMode},
        {"passThrough", f.passThrough},
        {"allMidiOutput", f.allMidiOutput},
        {"useDodgyChannelFix", f.useDodgyChannelFix},
        {"usePresetChannel", f.usePresetChannel},
        {"useHexForMidiEvents", f.useHexForMidiEvents},
        {"playEmptyTracks", f.playEmptyTracks},
        {"writeVelocityChanges", f.writeVelocityChanges},
        {"useMidiForNoteComparison", f.useMidiForNoteComparison},
        {"cheat", f.cheat},
        {"useVariableVelocity", f.useVariableVelocity},
        {"useTemplates", f.useTemplates},
        {"verticalLineFix", f.verticalLineFix},
        {"speedRecord", f.speedRecord},
        {"showLeftDropOnRepeatMarkers", f.showLeftDropOnRepeatMarkers},
        {"useMetaOutputForScreen", f.useMetaOutputForScreen},
        {"selectBeamEnds", f.selectBeamEnds},
        {"justifyLastSystem", f.justifyLastSystem},
        {"clipRulers", f.clipRulers},
        {"resizeRulers", f.resizeRulers},
        {"useDoubleSharpSymbol", f.useDoubleSharpSymbol},
        {"allColoursToBlack", f.allColoursToBlack},
        {"showTransposeWarning", f.showTransposeWarning},
        {"doNotSaveConfig", f.doNotSaveConfig},
        {"rightButtonSetPointer", f.rightButtonSetPointer},
        {"showUndoTrim", f.showUndoTrim},
        {"ScrollerUseTrackMode", f.scrollerUseTrackMode},
        {"drumMode", f.drumMode},
        {"playAutoRepeat", f.playAutoRepeat},
    };
    for (const auto& [name, value] : bools) r[fmt::format("flags_{}", name)] = ValueText(value);

    // The remaining flags need a conversion of their own: clef and key signature are held as
    // numbers and reported by name, heads are glyphs, and the scroller sizes are points written as
    // "(x, y)".
    r["flags_defaultClef"] = ClefName(f.defaultClef);
    r["flags_defaultKeySig"] = KeySigNameFromType(static_cast<KeySigType>(f.defaultKeySig));
    r["flags_drumHead"] = HeadName(f.drumHead);
    r["flags_breveHead"] = HeadName(f.breveHead);
    r["flags_semiBreveHead"] = HeadName(f.semiBreveHead);
    r["flags_minimHead"] = HeadName(f.minimHead);
    r["flags_crotchetHead"] = HeadName(f.crotchetHead);
    r["flags_musicFontName"] = f.musicFontName;
    r["flags_ScrollerUnits"] = Pair(f.scrollerUnits);
    r["flags_ScrollerLine"] = Pair(f.scrollerLine);
    // The music folder is a field of the control flags, though its key says otherwise. The
    // lower-case "m" makes this prefix differ from the "folderManager_" of AddFolders, and since
    // map keys are case-sensitive the two groups stay separate.
    r["foldermanager_musicFolder"] = f.musicFolder.string();
}

// Works like AddFlags, with one table and the prefix "displayIni_". The table's values are int, so
// settings in it that act as switches are reported as numbers.
void AddDisplayIni(Report& r, const DisplayIni& d)
{
    const std::pair<const char*, int> ints[] = {
        {"allowDoubleDottedNotes", d.allowDoubleDottedNotes},
        {"crescendoLineThickness", d.crescendoLineThickness},
        {"diminuendoLineThickness", d.diminuendoLineThickness},
        {"pedalRegionLineThickness", d.pedalRegionLineThickness},
        {"octaveRegionLineThickness", d.octaveRegionLineThickness},
        {"repeatRegionLineThickness", d.repeatRegionLineThickness},
        {"repeatContinueLineThickness", d.repeatContinueLineThickness},
        {"octaveRegionUse8va", d.octaveRegionUse8va},
        {"crescendoGap", d.crescendoGap},
        {"diminuendoGap", d.diminuendoGap},
        {"minimumZoom", d.minimumZoom},
        {"maximumZoom", d.maximumZoom},
        {"squareTripletLineThickness", d.squareTripletLineThickness},
        {"barLineThickness", d.barLineThickness},
        {"staveLineThickness", d.staveLineThickness},
        {"ledgerLineThickness", d.ledgerLineThickness},
        {"stemLineThickness", d.stemLineThickness},
        {"spaceAfterBarLine", d.spaceAfterBarLine},
        {"spaceBeforeBarLine", d.spaceBeforeBarLine},
        {"defaultBeamExtension", d.defaultBeamExtension},
        {"minBeamExtension", d.minBeamExtension},
        {"maxBeamExtension", d.maxBeamExtension},
        {"curveAccuracy", d.curveAccuracy},
        {"minimumRegionSpan", d.minimumRegionSpan},
        {"midiEvents", d.midiEvents},
        {"layoutMarks", d.layoutMarks},
        {"useSquareTriplets", d.useSquareTriplets},
        {"cancelKeySignatures", d.cancelKeySignatures},
    };
    for (const auto& [name, value] : ints) r[fmt::format("displayIni_{}", name)] = ValueText(value);
    // These two are kept out of the table so that ValueText sees their own type instead of a value
    // already converted to int.
    r["displayIni_useOldFonts"] = ValueText(d.useOldFonts);
    r["displayIni_showTabBodies"] = ValueText(d.showTabBodies);
}

// The title is copied as it stands, and the other fields go through ValueText, so each one's
// declared type decides its form. A field declared as an optional bool reads "null" until it is
// set.
void AddAddStave(Report& r, const data::AddStaveArgs& a)
{
    r["addStave_staveTitle"] = a.staveTitle;
    r["addStave_clefTypeIndex"] = ValueText(a.clefTypeIndex);
    r["addStave_braceTypeIndex"] = ValueText(a.braceTypeIndex);
    r["addStave_spaceAbove"] = ValueText(a.spaceAbove);
    r["addStave_spaceBelow"] = ValueText(a.spaceBelow);
    r["addStave_notes"] = ValueText(a.notes);
    r["addStave_visible"] = ValueText(a.visible);
    r["addStave_printable"] = ValueText(a.printable);
    r["addStave_hideClef"] = ValueText(a.hideClef);
    r["addStave_hideLines"] = ValueText(a.hideLines);
    r["addStave_join"] = ValueText(a.join);
    r["addStave_brace"] = ValueText(a.brace);
    r["addStave_selected"] = ValueText(a.selected);
    r["addStave_selectNotes"] = ValueText(a.selectNotes);
}

void AddPreferences(Report& r, const data::PreferencesArgs& p)
{
    r["preferences_unitTypeIndex"] = ValueText(p.unitTypeIndex);
    r["preferences_patchTypeIndex"] = ValueText(p.patchTypeIndex);
    r["preferences_languageIndex"] = ValueText(p.languageIndex);
    r["preferences_mruCount"] = ValueText(p.mruCount);
    r["preferences_maxUndoListSize"] = ValueText(p.maxUndoListSize);
    r["preferences_xScrollUnits"] = ValueText(p.xScrollUnits);
    r["preferences_yScrollUnits"] = ValueText(p.yScrollUnits);
    r["preferences_audibleDrag"] = ValueText(p.audibleDrag);
    r["preferences_snap"] = ValueText(p.snap);
    r["preferences_showHandles"] = ValueText(p.showHandles);
    r["preferences_showWarnings"] = ValueText(p.showWarnings);
    r["preferences_useSavedLoc"] = ValueText(p.useSavedLoc);
    r["preferences_printBlack"] = ValueText(p.printBlack);
    r["preferences_trackPlayer"] = ValueText(p.trackPlayer);
    r["preferences_showRecord"] = ValueText(p.showRecord);
    // The key differs from the field: this is the preferences' own useTemplates, reported
    // separately from the control flag of that name, which appears as "flags_useTemplates".
    r["preferences_selectTemplateForNewFile"] = ValueText(p.useTemplates);
    r["preferences_useMidiForDisplay"] = ValueText(p.useMidiForDisplay);
}

void AddEditSelected(Report& r, const data::EditSelectedArgs& e)
{
    // The table holds pointers, so the strings are not copied twice on their way into the report.
    // They point into the caller's object, which outlives this call, and are never null.
    const std::pair<const char*, const std::string*> texts[] = {
        {"beatValue", &e.beatValue}, {"velocity", &e.velocity}, {"channel", &e.channel}, {"octave", &e.octave},
        {"midiPitch", &e.midiPitch}, {"track", &e.track},       {"stave", &e.stave},     {"patch", &e.patch},
        {"pitch", &e.pitch},         {"type", &e.type},         {"accent", &e.accent},
    };
    for (const auto& [name, value] : texts) r[fmt::format("editSelected_{}", name)] = *value;
    r["editSelected_accidentIndex"] = ValueText(e.accidentIndex);
    r["editSelected_detachBeam"] = ValueText(e.detachBeam);
    r["editSelected_selectAttached"] = ValueText(e.selectAttached);
    r["editSelected_isAccent"] = ValueText(e.isAccent);
    r["editSelected_trackHasChanged"] = ValueText(e.trackHasChanged);
    r["editSelected_staveHasChanged"] = ValueText(e.staveHasChanged);
    r["editSelected_isStemDown"] = ValueText(e.isStemDown);
    r["editSelected_isHeadFlipped"] = ValueText(e.isHeadFlipped);
    r["editSelected_isDrumNote"] = ValueText(e.isDrumNote);
    r["editSelected_isTriplet"] = ValueText(e.isTriplet);
    r["editSelected_isGraceNote"] = ValueText(e.isGraceNote);
}

// Both beat limits are stored as they are, without formatting. The key for the third setting is
// longer than its field name, addToSelection.
void AddSelectFilter(Report& r, const dlg::SelectFilter& s)
{
    r["selectFilter_lowBeat"] = s.lowBeat;
    r["selectFilter_highBeat"] = s.highBeat;
    r["selectFilter_addToExistingSelection"] = ValueText(s.addToSelection);
}

// The tool's properties may be absent, and the report then still carries the same seven keys, each
// with the unknown text, so a reader finds them either way.
void AddCurrentTool(Report& r, const CurrentToolProperties* tool)
{
    // This list is used only when there is no tool. A key added to or renamed in the assignments
    // below must be changed here too, or the two cases will report different sets of keys.
    const char* keys[] = {"noteType", "dot", "orientation", "accent", "headType", "accidental", "timeSig"};
    if (!tool) {
        for (const char* key : keys) r[fmt::format("currentTool_{}", key)] = kUnknownText;
        return;
    }
    // Orientation is used as an index as well: 0 is "Down" and 1 is "Up".
    static constexpr std::array<const char*, 2> kOrientations{"Down", "Up"};
    r["currentTool_noteType"] = ToString(tool->noteType);
    r["currentTool_dot"] = ToString(tool->dot);
    r["currentTool_orientation"] = EnumName(tool->orientation, kOrientations);
    r["currentTool_accent"] = ToString(tool->accent);
    r["currentTool_headType"] = ToString(tool->headType);
    r["currentTool_accidental"] = AccidentalName(tool->sharpOrFlat);
    // The time signature is formatted from its parts, and the flag for the alternate display is
    // handed over as 1 or 0.
    r["currentTool_timeSig"] = CurrentToolProperties::TimeSigToString(
        tool->timeSig.numerator, tool->timeSig.denominator, tool->timeSig.isAlternateDisplay ? 1 : 0);
}

// The folders are the folder manager's, which start-up is handed.
void AddFolders(Report& r, const io::FolderManager* folders)
{
    // Pointers to member functions let one loop call all the getters. A new entry needs a const
    // getter without parameters that returns a path by value, or it will not fit the table. The
    // keys are written out in full because the last one has no prefix.
    const std::pair<const char*, std::filesystem::path (io::FolderManager::*)() const> paths[] = {
        {"folderManager_dataRootFolder", &io::FolderManager::GetDataRootFolder},
        {"folderManager_supportFolder", &io::FolderManager::GetSupportFolder},
        {"folderManager_userSupportFolder", &io::FolderManager::GetUserSupportFolder},
        {"folderManager_examplesFolder", &io::FolderManager::GetExamplesFolder},
        {"folderManager_templateFolder", &io::FolderManager::GetTemplateFolder},
        {"folderManager_helpFolder", &io::FolderManager::GetHelpFolder},
        {"folderManager_defaultTemplateFile", &io::FolderManager::GetDefaultTemplateFile},
        {"applicationFileName", &io::FolderManager::GetApplicationFileName},
    };
    // Without a folder manager no getter is called and each key gets the unknown text, so the keys
    // are the same in both cases.
    for (const auto& [key, get] : paths) r[key] = folders ? (folders->*get)().string() : kUnknownText;
}

// Guards the parts of the context that may not exist: the formatter is called only with a real
// object, so it can take a reference and needs no null check. The parameter is a plain pointer,
// which is why callers pass get() from a smart pointer; the template could not deduce its type
// from the smart pointer itself.
template <typename T, typename Format>
std::string OrUnknown(const T* object, Format format)
{
    return object ? format(*object) : kUnknownText;
}

// Fills a temporary PageSize from the song's paper settings just to use its ToString. The margins
// go in as left, top, right, bottom; four numbers in a row would compile in the wrong order too.
std::string PaperText(const SongSettings::Paper& paper)
{
    PageSize page;
    page.SetPaperSize(paper.size);
    page.SetMargins(paper.left, paper.top, paper.right, paper.bottom);
    return page.ToString();
}

} // namespace

// Collects the context's own fields, the song's settings and the grouped settings into one map
// from name to text, changing nothing in the context. Top-level settings have bare keys and the
// Add functions put in the prefixed ones. Assigning to an existing key replaces its value, so a
// new setting needs a key not yet in use.
std::map<std::string, std::string> QSContext::Dump() const
{
    Report r;
    // One copy of the song's settings serves the whole report. The fields read through * or -> are
    // not checked, so GetSongSettings must return them filled in; an unset one would be undefined
    // behaviour here.
    const SongSettings shown = GetSongSettings();
    r["crotchetDuration"] = ValueText(*shown.crotchetDuration);
    r["dragNotePlayDuration"] = ValueText(m_dragNotePlayDuration);
    r["ticksPerDivision"] = ValueText(*shown.ticksPerDivision);

    r["currentPage"] = ValueText(*shown.currentPage);
    r["headWidth"] = ValueText(m_headWidth);
    r["lineGap"] = ValueText(*shown.lineGap);
    r["widthFactor"] = ValueText(*shown.widthFactor);
    r["zoomIncrement"] = ValueText(m_zoomIncrement);
    // A length that was never set is reported as 0, so the report does not tell it from a length
    // set to 0.
    r["showFirstNCharsStaveTitleAfterPage1"] = ValueText(m_shortTitleLength.value_or(0));

    r["numFilesToDisplay"] = Unsigned(m_numFilesToDisplay);
    // Formatted directly, so the number is written in its own type, without first being converted
    // to one that ValueText or Unsigned accepts.
    r["clipboardFormat"] = fmt::format("{}", m_clipboardFormat);
    r["marginColour"] = Unsigned(m_marginColour);
    r["pageColour"] = Unsigned(m_pageColour);
    r["handleColour"] = Unsigned(m_handleColour);
    r["highlightColour"] = Unsigned(m_highlightColour);
    r["rulerDivisionColour"] = Unsigned(m_rulerDivisionColour);
    r["rulerTripletColour"] = Unsigned(m_rulerTripletColour);
    r["rulerBarColour"] = Unsigned(m_rulerBarColour);
    r["rulerMarkerColour"] = Unsigned(m_rulerMarkerColour);

    r["zoomScale"] = ValueText(m_zoomScale);
    r["divisionFactor"] = ValueText(m_divisionFactor);
    r["activeUnitsToQsUnits"] = ValueText(m_activeUnitsToQsUnits);

    r["isBulkMoving"] = ValueText(m_isBulkMoving);
    r["doDivisionsMatchNote"] = ValueText(m_doDivisionsMatchNote);
    r["adjustNoteLengths"] = ValueText(m_adjustNoteLengths);
    r["repeatStaveTitlesEachPage"] = ValueText(m_repeatStaveTitlesEachPage);
    r["disableWarning"] = ValueText(m_disableWarning);
    r["dragOnlySelectedNotes"] = ValueText(m_dragOnlySelectedNotes);
    r["playNoteWhenDragging"] = ValueText(m_playNoteWhenDragging);
    r["showHandles"] = ValueText(m_showHandles);
    r["useTriplets"] = ValueText(m_useTriplets);
    r["abortPrint"] = ValueText(m_abortPrint);
    r["isRedrawing"] = ValueText(m_isRedrawing);
    r["useSavedLocaction"] = ValueText(m_useSavedLocation);

    r["printFlag"] = ToString(m_printFlag);
    r["editMode"] = ToString(m_editMode);
    r["titlePosition"] = ToString(*shown.staveTitlePosition);
    r["snap"] = ToString(m_snap);
    // The status is asked for through its getter, while the modes above are read from fields.
    r["playerStatus"] = PlayerStatusName(GetPlayerStatus());

    r["quillstaveName"] = m_appName;
    r["songTitle"] = *shown.title;
    r["composer"] = *shown.composer;
    r["userString1"] = *shown.userString1;
    r["userString2"] = *shown.userString2;
    r["userString3"] = *shown.userString3;
    r["copyright"] = *shown.copyright;
    r["activeUnitName"] = m_activeUnitName;

    r["currentFontName"] = m_currentFont.FaceName();
    r["currentFontHeight"] = ValueText(m_currentFont.height);
    r["tabFontName"] = shown.tabFont->FaceName();
    r["tabFontHeight"] = ValueText(shown.tabFont->height);
    r["defaultFontName"] = m_defaultFont.FaceName();
    r["defaultFontHeight"] = ValueText(m_defaultFont.height);
    r["staveFontHeight"] = ValueText(shown.staveFont->height);

    r["songFileName"] = m_songFileName.string();
    r["configFileName"] = m_configFileName.string();

    // Joined always needs a formatter, so lists that already hold text get one that returns the
    // item unchanged.
    const auto same = [](const std::string& text) { return text; };
    r["drumList"] = Joined(m_drumList, same);
    r["patchList"] = Joined(m_patchList, same);
    r["controlList"] = Joined(m_controlList, same);
    // ValueText is overloaded, so its bare name could not be passed as the formatter; the lambda
    // settles which overload is meant.
    r["recordPatchList"] = Joined(m_recordPatchList, [](int value) { return ValueText(value); });
    // Symbols and tabs are held through pointers, which the lambdas dereference unchecked, so the
    // lists must not contain null.
    r["symbols"] = Joined(m_symbols, [](const auto& symbol) { return SymbolText(*symbol); });
    r["guitarTabs"] = Joined(m_guitarTabs, [](const auto& tab) { return GuitarTabText(*tab); });

    // From here on, parts that may be missing go through OrUnknown, which keeps their keys in the
    // report. The paper is the exception, since it comes from the song's settings and must be
    // present.
    r["pageDetails"] = OrUnknown(m_pageDetails.get(), [](const PageDetails& p) { return p.ToString(); });
    r["layout"] = OrUnknown(m_layout.get(), [](const Layout& l) { return l.ToString(); });
    r["page"] = PaperText(*shown.paper);
    r["noteNames"] = OrUnknown(m_noteNames.get(), [](const NoteValueNames& n) { return SettingsText(n); });
    // SymbolText and GuitarTabText have no overloads, so they can be passed by name. The current
    // symbol and tab use the same text as their lists, which makes it easy to find the chosen
    // entry there.
    r["currentSymbol"] = OrUnknown(m_currentSymbol, SymbolText);
    r["currentGuitarTab"] = OrUnknown(m_currentGuitarTab, GuitarTabText);
    r["recordBuffer"] = OrUnknown(m_recordBuffer.get(), [](const RecordBufferSettings& b) {
        return fmt::format("noOfBuffers {} sizeOfBuffer {}", b.noOfBuffers, b.sizeOfBuffers);
    });

    // The flags, display settings and stave arguments are dereferenced here, so they must exist
    // before a report is asked for. The current tool's properties and the folder manager go in as
    // pointers, because their functions handle null themselves.
    AddFlags(r, *GetControlFlags());
    AddDisplayIni(r, *m_displayIni);
    AddAddStave(r, *m_addStaveArgs);
    AddPreferences(r, m_preferences);
    AddEditSelected(r, m_editSelected);
    AddSelectFilter(r, m_selectFilter);
    AddCurrentTool(r, m_currentToolProperties.get());
    AddFolders(r, m_folderManager);
    return r;
}

} // namespace qs
