/*
 * Turns a written note into a MIDI pitch: the step splits into octave and letter, the letter gives
 * a semitone, and the note's own accidental or, failing one, the key signature shifts it. Step 3
 * in a key with one sharp gives 0 * 12 + 5 + 1 = 6.
 */
#include "qscore/layout/pitchconversion.h"

#include <array>

namespace qs {

namespace {

constexpr std::array<int, 7> kLetterSemitone{0, 2, 4, 5, 7, 9, 11};
// Letters (0 = C) in the order in which key signatures add sharps; flats go backwards.
constexpr std::array<int, 7> kSharpOrder{3, 0, 4, 1, 5, 2, 6};

// Rounds down for a positive divisor, so step -1 becomes octave -1, letter 6 and pitch -1; plain
// division would give octave 0 and a negative letter.
int FloorDiv(int value, int divisor)
{
    const int quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

int KeySignatureShift(KeySigType type, int letter)
{
    // Relies on the enum's order around CMajor: 2 above sharpens letters 3 and 0, 1 below flattens
    // letter 6.
    const int sharps = static_cast<int>(type) - static_cast<int>(KeySigType::CMajor);
    if (type == KeySigType::Invalid || sharps == 0) {
        return 0;
    }
    for (int i = 0; i < (sharps > 0 ? sharps : -sharps); ++i) {
        const int signedLetter = sharps > 0 ? kSharpOrder.at(i) : kSharpOrder.at(6 - i);
        if (signedLetter == letter) {
            return sharps > 0 ? 1 : -1;
        }
    }
    return 0;
}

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

} // namespace

MidiPitch NotePitchToMidiPitch(const KeySigDetails& key, std::pair<NotePitch, SharpOrFlat> note)
{
    const auto [step, accidental] = note;
    const int octave = FloorDiv(step, 7);
    const int letter = step - octave * 7;
    const int shift =
        accidental == SharpOrFlat::None ? KeySignatureShift(key.type, letter) : AccidentalShift(accidental);
    return octave * 12 + kLetterSemitone.at(static_cast<std::size_t>(letter)) + shift;
}

} // namespace qs
