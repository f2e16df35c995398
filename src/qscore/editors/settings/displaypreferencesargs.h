#pragma once

#include <optional>
#include <string>

namespace qs::dlg {

inline constexpr int kDisplayPreferencesDialogId = 4007;

// How the score is drawn, and the song's bar numbering, as the Display
// Preferences dialog shows them. Radio groups are indexes from their first
// button: bar numbering 0 None, 1 All, 2 First, 3 Every, 4 Custom; MIDI
// events 0 All, 1 Single.
struct DisplayPreferencesArgs {
    int barLineThickness{};
    int staveLineThickness{};
    int ledgerLineThickness{};
    int stemLineThickness{};
    int spaceAfterBarLine{};
    int spaceBeforeBarLine{};
    int defaultBeamExtension{};
    int minBeamExtension{};
    int maxBeamExtension{};
    int curveAccuracy{};
    int minimumRegionSpan{};
    bool showMidiEvents{};
    bool layoutMarks{};
    bool useSquareTriplets{};
    bool cancelKeySignatures{};
    bool useOldFonts{};
    int startBarNumber{};
    int numberFromBar{};
    int barNumbering{};
    int numberEvery{};
    std::string numberText;
    int midiEventChoice{};
    int midiEvent{};
    // No value: the matrix shows only where a tab asks for it.
    std::optional<bool> showTabBodies;
};

} // namespace qs::dlg
