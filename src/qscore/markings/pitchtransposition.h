#pragma once

#include <functional>
#include <utility>

#include "common/keysigtype.h"
#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/markings/deltakeysig.h"
#include "qscore/markings/transposetype.h"

namespace qs {

// A written note: the step (seven to the octave, step modulo 7 the letter,
// 0 = C) and its accidental.
using SpelledNote = std::pair<NotePitch, SharpOrFlat>;
// The key in force at a tick.
using KeyLookup = std::function<KeySigDetails(Tick)>;

// The letter (0 = C to 6 = B) of the tonic of the key's major form.
[[nodiscard]] int TonicLetter(KeySigType type);

// The accidental the key signature puts on a letter: None, Flat or Sharp;
// 0 (no accidental at all) for the invalid key type 0.
[[nodiscard]] SharpOrFlat KeyAccidentalForLetter(KeySigType type, int letter);

// The note written in key `to` as it was in key `from`: it moves by the
// nearer way between the two tonic letters (at most three letters), keeps
// following the key signature when it has no accidental of its own, and
// otherwise takes its accidental along with the key's. A note that would need
// more than a double sharp or flat is written as the same sound in the new key.
[[nodiscard]] SpelledNote TransposeSpelledNote(KeySigType from, KeySigType to, SpelledNote note);

// The sound nearest to `sound` that a note spelt in `key` keeps: within the
// MIDI keys, and on a staff step between the lowest and highest pitch a song
// holds, so that a song saved and opened again still has the note and plays it.
[[nodiscard]] MidiPitch KeptSound(const KeySigDetails& key, long long sound);

// The written note after the Transpose command: by the delta's semitones,
// diatonically into the transposed key when the key signatures move too,
// else by sound, spelled in the key in force. Zero semitones spell the note
// again through C major. A note carried past what a song keeps stays at its end.
[[nodiscard]] SpelledNote TransposePitch(const DeltaKeySig& delta, bool transposeKeySignatures, TransposeType type,
                                         Tick tick, NotePitch pitch, SharpOrFlat accidental, const KeyLookup& keyAt);

// A MIDI pitch written in a key, as the note dialogs show it.
struct MidiSpelling {
    SharpOrFlat accidental;
    int letter;
    int octave;
};
[[nodiscard]] MidiSpelling SpellMidiPitch(MidiPitch midi, KeySigType type);

} // namespace qs
