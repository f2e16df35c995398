#pragma once

#include <string>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kSelectDialogId = 4037;

// The Select dialog's record: which objects of the song to select. A pitch
// is given by octave, letter and accidental (index 0 to 4: Fl, Sh, Nat, Dbl
// Fl, Dbl Sh; -1 for none); its MIDI value box is a second way of setting
// those, and a pitch given there is compared by MIDI number. "[all]" in a
// list restricts nothing.
struct SelectArgs {
    std::string lowBeat;
    std::string highBeat;
    int lowAccidental{0};
    int highAccidental{0};
    bool addToSelection{false};
    // Whether each pitch was last given by its MIDI value rather than by its
    // octave, letter and accidental: the range is then compared by MIDI number.
    bool lowByMidi{false};
    bool highByMidi{false};
    ComboBoxData lowOctave;
    ComboBoxData lowPitch;
    ComboBoxData lowMidiValue;
    ComboBoxData highOctave;
    ComboBoxData highPitch;
    ComboBoxData highMidiValue;
    ComboBoxData duration;
    ComboBoxData patch;
    ComboBoxData tracks;
    ComboBoxData staves;
};

} // namespace qs::dlg
