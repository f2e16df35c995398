#pragma once

#include <string>

#include "common/keysigtype.h"
#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kTransposeDialogId = 4008;

// The Transpose dialog's record. Octaves and semitones are the texts typed;
// scale type 0 is chromatic, 1 scalar (then "semitones" counts scale steps);
// accidentals 0 spells a new key with sharps, 1 with flats. The key list
// offers the keys to move to; the current key is the one the music is in.
struct TransposeArgs {
    std::string octaves{"0"};
    std::string semitones{"0"};
    int scaleType{0};
    ComboBoxData keySignature;
    bool transposeKeySignatures{false};
    int accidentals{0};
    KeySigType currentKey{KeySigType::CMajor};
};

} // namespace qs::dlg
