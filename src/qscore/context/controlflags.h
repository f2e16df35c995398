#pragma once

#include <filesystem>
#include <string>

#include "common/geom/point.h"
#include "common/keysigtype.h"
#include "qscleancore/symbolindex.h"
#include "qscore/context/icontrolflags.h"

namespace qs {

class IConfig;

// Settings read once from the configuration store and then read directly by
// every part of the program. The record is a plain value: the context hands
// out shared copies and replaces them whole when the settings change, so a
// player or recorder on another thread keeps reading the copy it took.
// Writing back into the store is explicit (WriteBack) for the same reason: a
// copy going away must not touch the store.
class ControlFlags : public IControlFlags {
public:
    // Every field at its default, as with an empty configuration.
    ControlFlags() = default;
    explicit ControlFlags(const IConfig& config);

    // Writes the values the user can change at run time back into the store,
    // unless doNotSaveConfig is set. The file itself is saved by the context.
    void WriteBack(IConfig& config) const;

    bool GetFlag() const override { return playAutoRepeat; }
    void SetFlag(bool autoRepeat) override { playAutoRepeat = autoRepeat; }

    bool showNotesWhileRecording{false};
    bool showPlayPosition{true};
    bool showBarBeatTick{true};
    bool oneBasedPatches{true};
    bool oneBasedChannels{true};
    bool drumMode{false};
    bool displayMidiMode{true};
    bool passThrough{false};
    bool allMidiOutput{true};
    bool useDodgyChannelFix{true};
    bool usePresetChannel{false};
    int controlPlayer{3};
    int metronomeMode{0};
    int passThroughDevice{0};
    int playerDevice{0};
    int recorderDevice{0};
    int metronomeDevice{0};
    int notePlayerDevice{0};
    int verboseLevel{0};
    bool useHexForMidiEvents{true};
    // -1: every track on its own channel; otherwise all tracks on this one.
    int channel{-1};
    bool playEmptyTracks{false};
    bool writeVelocityChanges{true};
    int defaultTrackVelocity{127};
    int defaultNoteVelocity{96};
    int defaultClef{0}; // a clef type, 0..6
    bool useMidiForNoteComparison{false};
    int roundNote{0};
    bool cheat{false};
    bool useVariableVelocity{true};
    bool useTemplates{true};
    bool verticalLineFix{true};
    SymbolIndex drumHead{SymbolIndex::DRUMHEAD};
    SymbolIndex breveHead{SymbolIndex::BREVEHEAD};
    SymbolIndex semiBreveHead{SymbolIndex::SEMIBREVEHEAD};
    SymbolIndex minimHead{SymbolIndex::MINIMHEAD};
    SymbolIndex crotchetHead{SymbolIndex::CROTCHETHEAD};
    bool speedRecord{false};
    int showTab{3};
    int staveDefaultDistance{16};
    int staveFactor{0};
    int usePatchCaches{0};
    int patchBank{0};
    int drumPatchBank{0};
    int drumPatch{0};
    bool showLeftDropOnRepeatMarkers{false};
    int writeMidiTime1{24};
    int writeMidiTime2{8};
    bool useMetaOutputForScreen{false};
    bool selectBeamEnds{true};
    int showObjectExtents{0};
    bool setDeletedMarkerToZero{false};
    int metaFilePageSizeX{10000};
    int metaFilePageSizeY{10000};
    int metaFileSizeMethod{2};
    int metaFilePageSizeXMM{210};
    int metaFilePageSizeYMM{297};
    bool justifyLastSystem{true};
    bool clipRulers{true};
    bool resizeRulers{true};
    bool useDoubleSharpSymbol{true};
    bool allColoursToBlack{true};
    bool showTransposeWarning{true};
    int startBarNum{0};
    // As stored: separators are converted where the folder is used.
    std::filesystem::path musicFolder{"music\\"};
    bool doNotSaveConfig{false};
    int pickArea{5};
    int mouseMoveTolerance{3};
    int tieTolerance{2};
    int defaultTempo{120};
    int defaultNumerator{4};
    int defaultDenominator{4};
    KeySigType defaultKeySig{KeySigType::CMajor};
    std::string musicFontName{"QSW Symbols"};
    std::string musicFontName2{"RU3 Symbols2"};
    bool rightButtonSetPointer{true};
    bool showUndoTrim{false};
    int maxNumPages{199};
    geom::Point<int> scrollerUnits{1, 1};
    geom::Point<int> scrollerLine{-2, 2};
    bool scrollerUseTrackMode{true};
    bool playAutoRepeat{false};
};

} // namespace qs
