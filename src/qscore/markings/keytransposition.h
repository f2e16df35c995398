#pragma once

#include "common/keysigtype.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/markings/deltakeysig.h"

namespace qs {

// A key type as it may be stored: 1 to 15; anything else reads as C major, so
// that no count of sharps or flats ever goes beyond seven.
[[nodiscard]] KeySigType NormaliseKeySigType(KeySigType type);

// The tonic of the key's major form as a pitch class: 0 is C, 7 is G, 11 is B (or C flat).
[[nodiscard]] int TonicPitchClass(KeySigType type);

// The key whose tonic lies the given semitones away, spelt with sharps or with
// flats as preferred, or the other way where that spelling has no key signature.
[[nodiscard]] KeySigType TransposeKeySigType(KeySigType type, int semitones, bool preferSharps);

// The key moved by the delta; the mode is kept.
[[nodiscard]] KeySigDetails TransposeKeySigType(const KeySigDetails& key, const DeltaKeySig& delta);

} // namespace qs
