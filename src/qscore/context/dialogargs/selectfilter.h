#pragma once

#include <string>

namespace qs::dlg {

// The choices of the Select dialog, kept for the whole run so that the
// dialog reopens with them: the beat range, each list's chosen text, the two
// accidental indices and whether to add to the existing selection. Until a
// Select is confirmed nothing is chosen, and the dialog opens on "[all]"
// with both accidentals on Nat.
struct SelectFilter {
    std::string lowBeat;
    std::string highBeat;
    int lowAccidental{};
    int highAccidental{};
    bool addToSelection{};
    // Whether a Select was confirmed: from then on the choices below and the
    // accidental indices are the user's.
    bool chosen{};
    // Whether each pitch was last given by its MIDI value, which the range
    // then compares.
    bool lowByMidi{};
    bool highByMidi{};
    std::string lowOctave;
    std::string lowPitch;
    std::string lowMidiValue;
    std::string highOctave;
    std::string highPitch;
    std::string highMidiValue;
    std::string duration;
    std::string patch;
    std::string track;
    std::string stave;

    friend bool operator==(const SelectFilter&, const SelectFilter&) = default;
};

} // namespace qs::dlg
