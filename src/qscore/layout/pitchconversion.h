#pragma once

#include <utility>

#include "common/keysigtype.h"
#include "common/musictypes.h"
#include "common/sharporflat.h"

namespace qs {

// The key in force for a note: the governing key signature's type and mode;
// C major (8, 0) when there is none.
struct KeySigDetails {
    KeySigType type{KeySigType::CMajor};
    int mode{0};
};

// The MIDI note number of a written note (step, accidental) in a key: twelve
// semitones per seven steps plus the letter's semitone; accidental None takes
// the sign the key signature gives the letter.
[[nodiscard]] MidiPitch NotePitchToMidiPitch(const KeySigDetails& key, std::pair<NotePitch, SharpOrFlat> note);

} // namespace qs
