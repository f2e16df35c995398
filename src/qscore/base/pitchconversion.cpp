/*
 * Converts between written notes (staff step and accidental) and MIDI pitches under a key
 * signature, and looks up how semitones and major keys are spelt. Both directions take a letter's
 * alteration from the same key signature helper, which is what lets a spelt pitch convert back to
 * itself. Spelling tries the key's own scale letters first and falls back to a chromatic spelling
 * only when none fits. The semitone and key lookups share one octave table, which the first shifts
 * by whole octaves. Nothing here keeps state between calls.
 */
#include "qscore/base/pitchconversion.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/floordivision.h"

namespace qs {

namespace {

constexpr int kStepsPerOctave = 7;
constexpr int kSemitonesPerOctave = 12;
constexpr int kLowestSpelledSemitone = -12;
constexpr int kHighestSpelledSemitone = 24;
constexpr int kMostSigns = 7;
constexpr std::array<int, kStepsPerOctave> kLetterSemitone{0, 2, 4, 5, 7, 9, 11};
// Letters (0 = C) in the order in which key signatures add sharps; flats go backwards.
constexpr std::array<int, kStepsPerOctave> kSharpOrder{3, 0, 4, 1, 5, 2, 6};

using K = KeySigType;
// A row's position must equal its semitone, because SemitoneSpelling indexes the table by it. Row
// 11 gives 7 as its flat step since C flat is written on the C above, not on B.
constexpr std::array<SpellingRow, kSemitonesPerOctave> kOctaveSpelling{{
    {0, 0, K::CMajor, 0, K::CMajor},
    {1, 0, K::CSharpMajor, 1, K::DFlatMajor},
    {2, 1, K::DMajor, 1, K::Invalid},
    {3, 1, K::Invalid, 2, K::EFlatMajor},
    {4, 2, K::EMajor, 2, K::Invalid},
    {5, 3, K::Invalid, 3, K::FMajor},
    {6, 3, K::FSharpMajor, 4, K::GFlatMajor},
    {7, 4, K::GMajor, 4, K::Invalid},
    {8, 4, K::Invalid, 5, K::AFlatMajor},
    {9, 5, K::AMajor, 5, K::Invalid},
    {10, 5, K::Invalid, 6, K::BFlatMajor},
    {11, 6, K::BMajor, 7, K::CFlatMajor},
}};

// Sharps of a key, flats negative; a damaged type counts as C major.
int SignCount(KeySigType type)
{
    // The distance from CMajor serves as the sign count, so the enumerators must stay in order of
    // sharps: one place above C major is one sharp, one below is one flat.
    const int sharps = static_cast<int>(type) - static_cast<int>(KeySigType::CMajor);
    return std::abs(sharps) <= kMostSigns && type != KeySigType::Invalid ? sharps : 0;
}

// +1 when the key sharpens the letter, -1 when it flattens it, else 0.
int KeySignatureShift(KeySigType type, int letter)
{
    const int sharps = SignCount(type);
    for (int i = 0; i < std::abs(sharps); ++i) {
        // Flats read the order from its end: the first flat takes index 6, which is B, and the
        // second index 5, which is E.
        const int altered = sharps > 0 ? kSharpOrder.at(i) : kSharpOrder.at(kMostSigns - 1 - i);
        if (altered == letter) {
            return sharps > 0 ? 1 : -1;
        }
    }
    return 0;
}

// The shift is measured from the natural letter and replaces the key's own sign; Natural falls to
// the default and gives 0.
int AccidentalShift(SharpOrFlat accidental)
{
    switch (accidental) {
    case SharpOrFlat::Flat:
        return -1;
    case SharpOrFlat::Sharp:
        return 1;
    case SharpOrFlat::DoubleFlat:
        return -2;
    case SharpOrFlat::DoubleSharp:
        return 2;
    default:
        return 0;
    }
}

int LetterWithNatural(int semitone)
{
    // Gives -1 for a semitone that no natural letter sounds, such as 1 or 6.
    const auto* found = std::ranges::find(kLetterSemitone, semitone);
    return found != kLetterSemitone.end() ? static_cast<int>(found - kLetterSemitone.begin()) : -1;
}

// The key's own letter for a scale tone, else -1.
int ScaleLetter(KeySigType type, int semitone)
{
    for (int letter = 0; letter < kStepsPerOctave; ++letter) {
        // The sum can leave the octave, so it is wrapped before comparing: C flat is 0 - 1 = -1,
        // which wraps to 11, and B sharp is 11 + 1 = 12, which wraps to 0.
        if (FloorMod(kLetterSemitone.at(letter) + KeySignatureShift(type, letter), kSemitonesPerOctave) == semitone) {
            return letter;
        }
    }
    return -1;
}

// A scale tone spelt with its letter; C flat belongs to the octave above its
// sound and B sharp to the one below.
NotePitch ScaleToneStep(KeySigType type, int letter, int octave)
{
    const int shifted = kLetterSemitone.at(letter) + KeySignatureShift(type, letter);
    // MIDI 59 in C flat major arrives as octave 4, letter 0; shifted is -1, its floored quotient
    // is -1, so the letter's octave is 5 and the step 35.
    const int octaveOfLetter = octave - FloorDiv(shifted, kSemitonesPerOctave);
    return kStepsPerOctave * octaveOfLetter + letter;
}

// Expects a semitone that ScaleLetter has already refused. A natural letter found here is
// therefore one the key alters, as F (5) is in G major. What remains is 1, 3, 6, 8 or 10, whose
// neighbours on both sides are natural letters, so the lookups below cannot give -1.
std::pair<int, SharpOrFlat> ChromaticSpelling(KeySigType type, int semitone)
{
    const bool sharpSide = SignCount(type) >= 0;
    const int natural = LetterWithNatural(semitone);
    if (natural >= 0 && KeySignatureShift(type, natural) != 0) {
        return {natural, SharpOrFlat::Natural};
    }
    return sharpSide ? std::pair{LetterWithNatural(semitone - 1), SharpOrFlat::Sharp}
                     : std::pair{LetterWithNatural(semitone + 1), SharpOrFlat::Flat};
}

int TonicSemitone(KeySigType type)
{
    for (const auto& row : kOctaveSpelling) {
        if (row.sharpKey == type || row.flatKey == type) {
            return row.semitone;
        }
    }
    return 0;
}

} // namespace

MidiPitch NotePitchToMidiPitch(const KeySigDetails& key, std::pair<NotePitch, SharpOrFlat> note)
{
    const auto [step, accidental] = note;
    // Flooring keeps the letter in 0 to 6 for negative steps too: step -1 is octave -1, letter 6.
    const int octave = FloorDiv(step, kStepsPerOctave);
    const int letter = step - octave * kStepsPerOctave;
    const int shift =
        accidental == SharpOrFlat::None ? KeySignatureShift(key.type, letter) : AccidentalShift(accidental);
    // Step 38 in G major is octave 5, letter 3: 60 + 5 + 1 = 66, or 65 with a written natural.
    return octave * kSemitonesPerOctave + kLetterSemitone.at(static_cast<std::size_t>(letter)) + shift;
}

std::pair<NotePitch, SharpOrFlat> MidiPitchToNotePitch(const KeySigDetails& key, MidiPitch midi)
{
    const int semitone = FloorMod(midi, kSemitonesPerOctave);
    const int octave = FloorDiv(midi, kSemitonesPerOctave);
    if (const int letter = ScaleLetter(key.type, semitone); letter >= 0) {
        return {ScaleToneStep(key.type, letter, octave), SharpOrFlat::None};
    }
    const auto [letter, accidental] = ChromaticSpelling(key.type, semitone);
    return {kStepsPerOctave * octave + letter, accidental};
}

std::optional<SpellingRow> SemitoneSpelling(int semitone)
{
    if (semitone < kLowestSpelledSemitone || semitone > kHighestSpelledSemitone) {
        return std::nullopt;
    }
    const int octaves = FloorDiv(semitone, kSemitonesPerOctave);
    // Works on a copy of the row. Semitone -1 takes row 11 with octave -1, so its steps become -1
    // (B) and 0 (C flat), while the keys stay as they are.
    SpellingRow row = kOctaveSpelling.at(static_cast<std::size_t>(FloorMod(semitone, kSemitonesPerOctave)));
    row.semitone = semitone;
    row.sharpStep += kStepsPerOctave * octaves;
    row.flatStep += kStepsPerOctave * octaves;
    return row;
}

KeySigDetails KeyForSemitone(int semitone, SharpOrFlat preference)
{
    const auto row = SemitoneSpelling(semitone);
    if (!row) {
        return {KeySigType::Invalid, 0};
    }
    // Semitone 3 gives Invalid for Sharp but E flat major otherwise.
    return {preference == SharpOrFlat::Sharp ? row->sharpKey : row->flatKey, 0};
}

int KeyInterval(KeySigType a, KeySigType b)
{
    const int half = kSemitonesPerOctave / 2;
    int difference = TonicSemitone(b) - TonicSemitone(a);
    // C to B is 11 and folds to -1. A tritone is left alone, so its sign depends on the order: C
    // to F sharp is 6, the reverse -6.
    if (difference > half) {
        difference -= kSemitonesPerOctave;
    } else if (difference < -half) {
        difference += kSemitonesPerOctave;
    }
    return difference;
}

} // namespace qs
