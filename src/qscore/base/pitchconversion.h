#pragma once

#include <optional>
#include <utility>

#include "common/keysigtype.h"
#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscore/base/spellingrow.h"

namespace qs {

// The key in force for a note: the governing key signature's type and mode;
// C major (8, 0) when there is none.
struct KeySigDetails {
    KeySigType type{KeySigType::CMajor};
    int mode{0};
};

// The MIDI note number of a written note (step, accidental) in a key: twelve
// semitones per seven steps plus the letter's semitone; accidental None takes
// the sign the key signature gives the letter. A key type outside 1 to 15
// counts as C major.
[[nodiscard]] MidiPitch NotePitchToMidiPitch(const KeySigDetails& key, std::pair<NotePitch, SharpOrFlat> note);

// Spells a MIDI note number in a key: its own letter for a scale tone, else a
// natural for a letter the key alters, else sharps in sharp keys (and C) and
// flats in flat keys. Converting back gives the same MIDI pitch.
[[nodiscard]] std::pair<NotePitch, SharpOrFlat> MidiPitchToNotePitch(const KeySigDetails& key, MidiPitch midi);

// The spelling of a semitone offset from C in -12 to 24; empty outside.
[[nodiscard]] std::optional<SpellingRow> SemitoneSpelling(int semitone);

// The major key whose tonic lies the semitones above C, spelt with sharps
// when the preference is Sharp, else with flats; Invalid when that spelling
// has no key signature.
[[nodiscard]] KeySigDetails KeyForSemitone(int semitone, SharpOrFlat preference);

// Semitones from a's tonic to b's, folded into -6 to 6.
[[nodiscard]] int KeyInterval(KeySigType a, KeySigType b);

} // namespace qs
