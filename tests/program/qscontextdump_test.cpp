/*
 * Checks the report that Dump makes of a QSContext: text values under a fixed set of text keys.
 * The first test compares the keys with the expected list before and after CreateServices, the
 * second sets some values through the context's interfaces and compares their text forms, and the
 * third fills the support lists to see how entries are written and joined. Setters have to run
 * before Dump, since a test keeps the report by value and reads its entries from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "qscore/context/controlflags.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/program/qscontext.h"

namespace qs {
namespace {

// Every name the state report carries; a JSON export writes them all.
const std::set<std::string> kReportKeys{
    "crotchetDuration",
    "dragNotePlayDuration",
    "ticksPerDivision",
    "currentPage",
    "currentFontHeight",
    "headWidth",
    "lineGap",
    "widthFactor",
    "zoomIncrement",
    "preferences_unitTypeIndex",
    "preferences_patchTypeIndex",
    "preferences_languageIndex",
    "preferences_mruCount",
    "preferences_maxUndoListSize",
    "preferences_xScrollUnits",
    "preferences_yScrollUnits",
    "editSelected_accidentIndex",
    "flags_channel",
    "flags_showObjectExtents",
    "flags_setDeletedMarkerToZero",
    "flags_nMetaFilePageSizeX",
    "flags_nMetaFilePageSizeY",
    "flags_nMetaFileSizeMethod",
    "flags_nMetaFilePageSizeXMM",
    "flags_nMetaFilePageSizeYMM",
    "flags_startBarNum",
    "flags_pickArea",
    "flags_mouseMoveTolerance",
    "flags_tieTolerance",
    "flags_defaultTempo",
    "flags_defaultNumerator",
    "flags_defaultDenominator",
    "flags_maxNumPages",
    "flags_metronomeMode",
    "flags_verboseLevel",
    "flags_defaultTrackVelocity",
    "flags_defaultNoteVelocity",
    "flags_roundNote",
    "flags_showTab",
    "flags_staveDefaultDistance",
    "flags_staveFactor",
    "flags_usePatchCaches",
    "flags_patchBank",
    "flags_drumPatchBank",
    "flags_writeMidiTime1",
    "flags_writeMidiTime2",
    "displayIni_allowDoubleDottedNotes",
    "displayIni_crescendoLineThickness",
    "displayIni_diminuendoLineThickness",
    "displayIni_pedalRegionLineThickness",
    "displayIni_octaveRegionLineThickness",
    "displayIni_repeatRegionLineThickness",
    "displayIni_repeatContinueLineThickness",
    "displayIni_octaveRegionUse8va",
    "displayIni_crescendoGap",
    "displayIni_diminuendoGap",
    "displayIni_minimumZoom",
    "displayIni_maximumZoom",
    "displayIni_squareTripletLineThickness",
    "displayIni_barLineThickness",
    "displayIni_staveLineThickness",
    "displayIni_ledgerLineThickness",
    "displayIni_stemLineThickness",
    "displayIni_spaceAfterBarLine",
    "displayIni_spaceBeforeBarLine",
    "displayIni_defaultBeamExtension",
    "displayIni_minBeamExtension",
    "displayIni_maxBeamExtension",
    "displayIni_curveAccuracy",
    "displayIni_minimumRegionSpan",
    "displayIni_midiEvents",
    "displayIni_layoutMarks",
    "displayIni_useSquareTriplets",
    "displayIni_cancelKeySignatures",
    "addStave_clefTypeIndex",
    "addStave_braceTypeIndex",
    "addStave_spaceAbove",
    "addStave_spaceBelow",
    "addStave_notes",
    "staveFontHeight",
    "tabFontHeight",
    "defaultFontHeight",
    "showFirstNCharsStaveTitleAfterPage1",
    "numFilesToDisplay",
    "clipboardFormat",
    "marginColour",
    "pageColour",
    "handleColour",
    "highlightColour",
    "rulerDivisionColour",
    "rulerTripletColour",
    "rulerBarColour",
    "rulerMarkerColour",
    "flags_passThroughDevice",
    "flags_playerDevice",
    "flags_recorderDevice",
    "flags_metronomeDevice",
    "flags_notePlayerDevice",
    "flags_controlPlayer",
    "flags_drumPatch",
    "zoomScale",
    "divisionFactor",
    "activeUnitsToQsUnits",
    "isBulkMoving",
    "doDivisionsMatchNote",
    "adjustNoteLengths",
    "repeatStaveTitlesEachPage",
    "disableWarning",
    "dragOnlySelectedNotes",
    "playNoteWhenDragging",
    "showHandles",
    "useTriplets",
    "abortPrint",
    "isRedrawing",
    "useSavedLocaction",
    "preferences_audibleDrag",
    "preferences_snap",
    "preferences_showHandles",
    "preferences_showWarnings",
    "preferences_useSavedLoc",
    "preferences_printBlack",
    "preferences_trackPlayer",
    "preferences_showRecord",
    "preferences_selectTemplateForNewFile",
    "preferences_useMidiForDisplay",
    "selectFilter_addToExistingSelection",
    "editSelected_detachBeam",
    "editSelected_selectAttached",
    "editSelected_isAccent",
    "editSelected_trackHasChanged",
    "editSelected_staveHasChanged",
    "flags_showNotesWhileRecording",
    "flags_showPlayPosition",
    "flags_showBarBeatTick",
    "flags_oneBasedPatches",
    "flags_oneBasedChannels",
    "flags_displayMidiMode",
    "flags_passThrough",
    "flags_allMidiOutput",
    "flags_useDodgyChannelFix",
    "flags_usePresetChannel",
    "flags_useHexForMidiEvents",
    "flags_playEmptyTracks",
    "flags_writeVelocityChanges",
    "flags_useMidiForNoteComparison",
    "flags_cheat",
    "flags_useVariableVelocity",
    "flags_useTemplates",
    "flags_verticalLineFix",
    "flags_speedRecord",
    "flags_showLeftDropOnRepeatMarkers",
    "flags_useMetaOutputForScreen",
    "flags_selectBeamEnds",
    "flags_justifyLastSystem",
    "flags_clipRulers",
    "flags_resizeRulers",
    "flags_useDoubleSharpSymbol",
    "flags_allColoursToBlack",
    "flags_showTransposeWarning",
    "flags_doNotSaveConfig",
    "flags_rightButtonSetPointer",
    "flags_showUndoTrim",
    "flags_ScrollerUseTrackMode",
    "flags_drumMode",
    "flags_playAutoRepeat",
    "displayIni_useOldFonts",
    "addStave_visible",
    "addStave_printable",
    "addStave_hideClef",
    "addStave_hideLines",
    "addStave_join",
    "addStave_brace",
    "addStave_selected",
    "editSelected_isStemDown",
    "editSelected_isHeadFlipped",
    "editSelected_isDrumNote",
    "editSelected_isTriplet",
    "editSelected_isGraceNote",
    "displayIni_showTabBodies",
    "addStave_selectNotes",
    "printFlag",
    "editMode",
    "titlePosition",
    "snap",
    "playerStatus",
    "flags_defaultClef",
    "currentTool_noteType",
    "currentTool_dot",
    "currentTool_orientation",
    "currentTool_accent",
    "currentTool_headType",
    "flags_defaultKeySig",
    "currentTool_accidental",
    "flags_drumHead",
    "flags_breveHead",
    "flags_semiBreveHead",
    "flags_minimHead",
    "flags_crotchetHead",
    "currentTool_timeSig",
    "quillstaveName",
    "songTitle",
    "composer",
    "userString1",
    "userString2",
    "userString3",
    "copyright",
    "activeUnitName",
    "selectFilter_lowBeat",
    "selectFilter_highBeat",
    "editSelected_beatValue",
    "editSelected_velocity",
    "editSelected_channel",
    "editSelected_octave",
    "editSelected_midiPitch",
    "editSelected_track",
    "editSelected_stave",
    "editSelected_patch",
    "editSelected_pitch",
    "editSelected_type",
    "editSelected_accent",
    "flags_musicFontName",
    "addStave_staveTitle",
    "currentFontName",
    "tabFontName",
    "defaultFontName",
    "songFileName",
    "configFileName",
    "folderManager_dataRootFolder",
    "folderManager_supportFolder",
    "folderManager_userSupportFolder",
    "folderManager_examplesFolder",
    "folderManager_templateFolder",
    "folderManager_helpFolder",
    "folderManager_defaultTemplateFile",
    "applicationFileName",
    "foldermanager_musicFolder",
    "flags_ScrollerUnits",
    "flags_ScrollerLine",
    "drumList",
    "patchList",
    "controlList",
    "recordPatchList",
    "symbols",
    "currentSymbol",
    "guitarTabs",
    "currentGuitarTab",
    "pageDetails",
    "layout",
    "page",
    "noteNames",
    "recordBuffer",
};

// The key set must not depend on how far start-up has come. A setting whose source does not exist
// yet still has its key, with a placeholder as its value, so a consumer can rely on finding the
// name.
TEST(QSContextDump, HoldsExactlyOneEntryPerSetting)
{
    QSContext context;
    std::set<std::string> keys;
    for (const auto& [key, value] : context.Services().Dump()) keys.insert(key);
    // Guards the expected list itself. A set silently drops a repeated name, so a name pasted
    // twice would show here as a smaller count. Adding a setting to the report means adding its
    // key above and raising this number.
    EXPECT_EQ(kReportKeys.size(), 251u);
    // Set equality works in both directions: a key missing from the report fails, and so does a
    // new one that the list above does not name.
    EXPECT_EQ(keys, kReportKeys);

    context.CreateServices();
    // Without clearing, keys gathered from the first report would hide one that disappears once
    // the services exist.
    keys.clear();
    for (const auto& [key, value] : context.Services().Dump()) keys.insert(key);
    EXPECT_EQ(keys, kReportKeys);
}

// Pins the text form of each kind of value. Numbers, enumerators, flags, optionals and absent
// objects are written differently, and a change in one formatter would alter the report without
// changing its keys.
TEST(QSContextDump, ValuesReadInTheirTextForms)
{
    QSContext context;
    auto flags = std::make_shared<ControlFlags>();
    // The device number is written as unsigned 32-bit, so -1 becomes 4294967295 (2 to the power
    // 32, less 1). The channel below also holds -1 but is written signed, as "-1".
    flags->passThroughDevice = -1;
    // This flag is written as "1", unlike the optional flags of the edit record, which read
    // "true", or "null" when unset.
    flags->setDeletedMarkerToZero = true;
    context.Services().SetControlFlags(flags);
    context.SongTexts().SetAppName("Quillstave Vododava");
    // The report gives millimetres, at 50 of these units to one: 10500 and 14850 become 210 and
    // 297, and a margin of 1250 becomes 25.
    context.PageGeometry().GetPageSize()->SetPaperSize({10500, 14850});
    // One margin differs from the others by a single unit. 1251 / 50 is 25.02, which shows that
    // the fraction survives and that this margin is written last.
    context.PageGeometry().GetPageSize()->SetMargins(1250, 1250, 1250, 1251);
    // A new record with one optional filled: isHeadFlipped must read "true" while isStemDown, left
    // alone, reads "null". The pitch "60" comes from the record's own default.
    data::EditSelectedArgs args;
    args.isHeadFlipped = true;
    context.DialogMemory().SetEditSelectedArgs(args);

    const auto report = context.Services().Dump();
    // The pairs are a sample, chosen for their forms. "<unknown>" marks a value with nothing
    // behind it, such as the current symbol before one is chosen, whereas a text that exists but
    // is empty, like the song file name, stays empty. Zoom and division factor carry six decimals,
    // and colours are plain decimal numbers.
    const std::pair<const char*, const char*> expected[] = {
        {"showFirstNCharsStaveTitleAfterPage1", "0"},
        {"currentSymbol", "<unknown>"},
        {"currentGuitarTab", "<unknown>"},
        {"noteNames", "<unknown>"},
        {"currentTool_noteType", "<unknown>"},
        {"folderManager_supportFolder", "<unknown>"},
        {"snap", "On"},
        {"printFlag", "Nothing"},
        {"editMode", "Null"},
        {"titlePosition", "Above"},
        {"playerStatus", "Stopped"},
        {"zoomScale", "1.000000"},
        {"divisionFactor", "1.000000"},
        {"crotchetDuration", "120"},
        {"pageColour", "16777215"},
        {"handleColour", "255"},
        {"flags_passThroughDevice", "4294967295"},
        {"flags_channel", "-1"},
        {"flags_setDeletedMarkerToZero", "1"},
        {"flags_defaultClef", "Treble"},
        {"flags_defaultKeySig", "C Major/A Minor"},
        {"flags_drumHead", "DRUMHEAD"},
        {"flags_crotchetHead", "CROTCHETHEAD"},
        {"flags_ScrollerLine", "(-2, 2)"},
        {"flags_ScrollerUnits", "(1, 1)"},
        {"flags_musicFontName", "QSW Symbols"},
        {"displayIni_maximumZoom", "1000"},
        {"displayIni_showTabBodies", "null"},
        {"addStave_selectNotes", "null"},
        {"addStave_spaceAbove", "4"},
        {"editSelected_midiPitch", "60"},
        {"editSelected_isHeadFlipped", "true"},
        {"editSelected_isStemDown", "null"},
        {"recordBuffer", "noOfBuffers 2 sizeOfBuffer 10240"},
        {"page", "paperSizeAsUnitMM (210, 297) MmrginsAsUnitMM (25, 25, 25, 25.02)"},
        {"quillstaveName", "Quillstave Vododava - Not For Resale Beta Version 4.0"},
        {"songTitle", "Untitled Composition"},
        {"songFileName", ""},
    };
    for (const auto& [key, value] : expected) {
        // ASSERT ends the test at a missing key, because at() would throw on it. A wrong value
        // merely fails its own check, and the loop goes on to the remaining pairs.
        ASSERT_TRUE(report.contains(key)) << key;
        EXPECT_EQ(report.at(key), value) << key;
    }
}

// Covers the forms that need objects behind them: a chosen symbol and guitar tab, lists of several
// entries, an empty list, and the current tool.
TEST(QSContextDump, ListsAndChosenEntriesAreJoined)
{
    QSContext context;
    context.CreateServices();
    auto symbol = std::make_shared<SymbolDefinition>();
    symbol->name = "Segno";
    // Two bytes that form one UTF-8 character. They must pass into the report unchanged. In the
    // expected text further down, the space after the second escape also ends it; a hex digit
    // placed there would be read as part of the escape.
    symbol->string = "\xc2\xa7";
    symbol->font = "DejaVu Sans";
    symbol->pointSize = 12;
    symbol->xOffset = -3;
    context.SupportLists().GetSymbols().push_back(symbol);
    // The same symbol goes in twice, which is enough to show the separator: the list reads as the
    // symbol's text, a comma and a space, then the text again, with nothing after the last entry.
    context.SupportLists().GetSymbols().push_back(symbol);
    auto tab = std::make_shared<GuitarTabDefinition>("Am", "A minor", "");
    // The row has six bars with five gaps between them, so the report counts 6 strings. One added
    // row gives numLines 1.
    tab->AddRowFromText("|-|-|-|-|-|");
    context.SupportLists().GetGuitarTabs().push_back(tab);
    // The choice is passed as a raw pointer. The symbol is kept alive by the shared pointers here
    // and in the list, and the same holds for the tab on the next line, so both are still valid
    // when Dump reads them.
    context.DialogMemory().SetCurrentSymbol(symbol.get());
    context.DialogMemory().SetCurrentGuitarTab(tab.get());

    const auto report = context.Services().Dump();
    // Built once and used for both checks, because a chosen symbol and a listed one must be
    // written alike. The offset at the end is the xOffset of -3 set above.
    const std::string symbolText = "listingTitle Segno symbol \xc2\xa7 font DejaVu Sans pointSize 12 offset -3";
    EXPECT_EQ(report.at("currentSymbol"), symbolText);
    EXPECT_EQ(report.at("symbols"), symbolText + ", " + symbolText);
    EXPECT_EQ(report.at("currentGuitarTab"), "listingTitle Am displayTitle A minor numStrings 6 numLines 1");
    // Looks at the first three entries alone: "0, " is three characters, so nine characters hold
    // three of them. The rest of the list and its length are left open.
    EXPECT_EQ(report.at("recordPatchList").substr(0, 9), "0, 0, 0, ");
    EXPECT_EQ(report.at("currentTool_timeSig"), "-1/-1;0");
    EXPECT_EQ(report.at("currentTool_accidental"), "None");
    EXPECT_EQ(report.at("currentTool_orientation"), "Up");
    // An empty list gives an empty text, not the "<unknown>" used for an absent object.
    EXPECT_EQ(report.at("drumList"), "");
}

} // namespace
} // namespace qs
