/*
 * Moves written notes between keys and spells sounds as notes. TransposePitch chooses the route:
 * by sound through SpellInKey, or by letter through TransposeSpelledNote followed by a correction
 * in whole octaves. Spelling by sound first passes through KeptSound, so these results stay within
 * the range a song keeps. The functions share no state; the key in force comes from the caller's
 * lookup.
 */
#include "qscore/markings/pitchtransposition.h"

#include <algorithm>
#include <array>

#include "common/floordivision.h"
#include "common/logger.h"
#include "qscore/markings/keytransposition.h"
#include "qscore/objects/notepitchlimits.h"

namespace qs {

namespace {

constexpr int kSteps = 7;
constexpr int kSemitones = 12;
constexpr int kHighestMidi = 127;
// Indexed by the sharps modulo 7, each sharp moving the tonic up a fifth: 1 sharp gives 4 (G), 1
// flat gives index 6 and so 3 (F).
constexpr std::array<int, kSteps> kTonicLetters{0, 4, 1, 5, 2, 6, 3};
constexpr KeySigDetails kCMajor{KeySigType::CMajor, 0};
// Marks that Raised or Lowered has run out of accidentals; it differs from None, which means the
// note follows the key.
constexpr auto kNoAccidental = static_cast<SharpOrFlat>(0);

int Sharps(KeySigType type)
{
    // Counts on the enum's order, one sharp per step from C major; flat keys come out negative.
    return static_cast<int>(NormaliseKeySigType(type)) - static_cast<int>(KeySigType::CMajor);
}

int SemitoneValue(SharpOrFlat accidental)
{
    // Takes a key signature's accidentals, which are never double; other values count as 0.
    return accidental == SharpOrFlat::Sharp ? 1 : accidental == SharpOrFlat::Flat ? -1 : 0;
}

SharpOrFlat Raised(SharpOrFlat accidental)
{
    switch (accidental) {
    case SharpOrFlat::DoubleFlat:
        return SharpOrFlat::Flat;
    case SharpOrFlat::Flat:
        return SharpOrFlat::Natural;
    case SharpOrFlat::Natural:
        return SharpOrFlat::Sharp;
    case SharpOrFlat::Sharp:
        return SharpOrFlat::DoubleSharp;
    default:
        return kNoAccidental;
    }
}

SharpOrFlat Lowered(SharpOrFlat accidental)
{
    switch (accidental) {
    case SharpOrFlat::DoubleSharp:
        return SharpOrFlat::Sharp;
    case SharpOrFlat::Sharp:
        return SharpOrFlat::Natural;
    case SharpOrFlat::Natural:
        return SharpOrFlat::Flat;
    case SharpOrFlat::Flat:
        return SharpOrFlat::DoubleFlat;
    default:
        return kNoAccidental;
    }
}

SpelledNote SpellInKey(const KeySigDetails& key, long long midi)
{
    return MidiPitchToNotePitch(key, KeptSound(key, midi));
}

bool IsKept(const KeySigDetails& key, SpelledNote note)
{
    // Both tests are needed: the first is on the sound, the second on the staff step, which
    // depends on the spelling.
    const MidiPitch sound = NotePitchToMidiPitch(key, note);
    return sound >= 0 && sound <= kHighestMidi && note.first >= NotePitchLimits::Lowest() &&
           note.first <= NotePitchLimits::Highest();
}

} // namespace

MidiPitch KeptSound(const KeySigDetails& key, long long sound)
{
    // Clamping comes first, so the loops start on a MIDI key and walk by semitones to the nearest
    // one whose spelling in this key fits.
    auto kept = static_cast<MidiPitch>(std::clamp<long long>(sound, 0, kHighestMidi));
    // A song file drops a note below its lowest staff step (the lowest keys)
    // or above its highest when it is opened again.
    while (kept < kHighestMidi && MidiPitchToNotePitch(key, kept).first < NotePitchLimits::Lowest()) ++kept;
    while (kept > 0 && MidiPitchToNotePitch(key, kept).first > NotePitchLimits::Highest()) --kept;
    return kept;
}

int TonicLetter(KeySigType type) { return kTonicLetters[static_cast<std::size_t>(FloorMod(Sharps(type), kSteps))]; }

SharpOrFlat KeyAccidentalForLetter(KeySigType type, int letter)
{
    if (type == KeySigType::Invalid) return kNoAccidental;
    const KeySigDetails key{NormaliseKeySigType(type), 0};
    const NotePitch step = FloorMod(letter, kSteps);
    // Compares the letter as the key plays it with its natural: F in G major sounds one semitone
    // higher, so the answer is Sharp.
    const int shift =
        NotePitchToMidiPitch(key, {step, SharpOrFlat::None}) - NotePitchToMidiPitch(key, {step, SharpOrFlat::Natural});
    return shift > 0 ? SharpOrFlat::Sharp : shift < 0 ? SharpOrFlat::Flat : SharpOrFlat::None;
}

SpelledNote TransposeSpelledNote(KeySigType from, KeySigType to, SpelledNote note)
{
    // Folds the distance into -3 to 3: C to G is 4 and becomes -3, G to C is -4 and becomes 3.
    int shift = TonicLetter(to) - TonicLetter(from);
    if (shift >= 4) shift -= kSteps;
    if (shift < -3) shift += kSteps;
    const auto [step, accidental] = note;
    const NotePitch moved = step + shift;
    if (accidental == SharpOrFlat::None) return {moved, SharpOrFlat::None};
    // How much more the new key alters its letter than the old key did. F sharp in C major goes to
    // B in F major, where the key has a flat: the change is -1 and the sharp becomes a natural.
    const int change = SemitoneValue(KeyAccidentalForLetter(to, FloorMod(moved, kSteps))) -
                       SemitoneValue(KeyAccidentalForLetter(from, FloorMod(step, kSteps)));
    SharpOrFlat result = accidental;
    for (int i = 0; i < change && result != kNoAccidental; ++i) result = Raised(result);
    for (int i = 0; i > change && result != kNoAccidental; --i) result = Lowered(result);
    if (result != kNoAccidental) return {moved, result};
    // Past a double sharp or flat: the sound the accidentals meant, written in the new key.
    const KeySigDetails fromKey{NormaliseKeySigType(from), 0};
    const KeySigDetails toKey{NormaliseKeySigType(to), 0};
    // Keeps the distance in semitones between the note and the key's own note on that letter, and
    // measures it from the new letter.
    const long long sound = static_cast<long long>(NotePitchToMidiPitch(fromKey, note)) +
                            NotePitchToMidiPitch(toKey, {moved, SharpOrFlat::None}) -
                            NotePitchToMidiPitch(fromKey, {step, SharpOrFlat::None});
    return SpellInKey(toKey, sound);
}

SpelledNote TransposePitch(const DeltaKeySig& delta, bool transposeKeySignatures, TransposeType type, Tick tick,
                           NotePitch pitch, SharpOrFlat accidental, const KeyLookup& keyAt)
{
    const SpelledNote note{pitch, accidental};
    const int semitones = delta.semitones;
    // Comes before the lookup check, so this case works with an empty keyAt.
    if (semitones == 0) return SpellInKey(kCMajor, NotePitchToMidiPitch(kCMajor, note));
    if (!keyAt) {
        QS_LOG(error) << "no key lookup to transpose with";
        return note;
    }
    const KeySigDetails key = keyAt(tick);
    // Widened so that a large delta can't overflow before KeptSound clamps it.
    const long long target = static_cast<long long>(NotePitchToMidiPitch(key, note)) + semitones;
    if (!transposeKeySignatures) return SpellInKey(key, target);
    const KeySigDetails newKey = TransposeKeySigType(key, delta);
    if (type == TransposeType::Chromatic) return SpellInKey(newKey, target);
    // The letters move with the tonic the nearer way; whole octaves then take
    // the note to the sound asked for, so that an octave or a fifth up goes up.
    auto moved = TransposeSpelledNote(key.type, newKey.type, note);
    const long long written = NotePitchToMidiPitch(newKey, moved);
    // Adding 6 before the floor division rounds to the nearest octave. From C up 7 semitones into
    // G major, the letters go down 3 steps to a G 5 semitones below; the gap of 12 adds one
    // octave, 7 steps, for 4 steps up in all.
    moved.first += kSteps * FloorDiv(static_cast<int>(target - written) + kSemitones / 2, kSemitones);
    // Octaves past the ends of the keys would leave a note no device plays and
    // a song file drops: it stays at the end, as by sound.
    return IsKept(newKey, moved) ? moved : SpellInKey(newKey, target);
}

MidiSpelling SpellMidiPitch(MidiPitch midi, KeySigType type)
{
    const auto [step, accidental] = MidiPitchToNotePitch(KeySigDetails{type, 0}, midi);
    // Floor division keeps the letter in 0 to 6 below step 0 too: step -1 is letter 6 in octave
    // -1.
    return {accidental, FloorMod(step, kSteps), FloorDiv(step, kSteps)};
}

} // namespace qs
