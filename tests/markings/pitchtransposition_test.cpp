#include <gtest/gtest.h>

#include "qscore/markings/pitchtransposition.h"

namespace qs {
namespace {

constexpr auto kNone = SharpOrFlat::None;
constexpr auto kSharp = SharpOrFlat::Sharp;
constexpr auto kFlat = SharpOrFlat::Flat;
constexpr auto kNatural = SharpOrFlat::Natural;
constexpr NotePitch kC4 = 35; // middle C
constexpr NotePitch kE4 = kC4 + 2;
constexpr NotePitch kF4 = kC4 + 3;
constexpr NotePitch kG4 = kC4 + 4;

TEST(PitchTransposition, TonicLettersOfEveryKey)
{
    // C flat, G flat, D flat, A flat, E flat, B flat, F, C, G, D, A, E, B, F sharp, C sharp.
    const int expected[] = {0, 4, 1, 5, 2, 6, 3, 0, 4, 1, 5, 2, 6, 3, 0};
    for (int type = 1; type <= 15; ++type) {
        EXPECT_EQ(TonicLetter(static_cast<KeySigType>(type)), expected[type - 1]) << type;
    }
}

TEST(PitchTransposition, TheKeySignaturesAccidentalOfEachLetter)
{
    for (int letter = 0; letter < 7; ++letter) {
        EXPECT_EQ(KeyAccidentalForLetter(KeySigType::CMajor, letter), kNone) << letter;
        EXPECT_EQ(KeyAccidentalForLetter(KeySigType::GFlatMajor, letter), letter == 3 ? kNone : kFlat) << letter;
        EXPECT_EQ(KeyAccidentalForLetter(KeySigType::DMajor, letter), letter == 0 || letter == 3 ? kSharp : kNone)
            << letter;
    }
    EXPECT_EQ(KeyAccidentalForLetter(KeySigType::Invalid, 0), static_cast<SharpOrFlat>(0));
}

struct SpelledCase {
    KeySigType from;
    KeySigType to;
    SpelledNote note;
    SpelledNote expected;
};

class SpelledNotes : public ::testing::TestWithParam<SpelledCase> {};

TEST_P(SpelledNotes, MoveWithTheTonic)
{
    const auto& c = GetParam();
    EXPECT_EQ(TransposeSpelledNote(c.from, c.to, c.note), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SpelledNotes,
    ::testing::Values(
        SpelledCase{KeySigType::CMajor, KeySigType::DMajor, {kG4, kNone}, {kG4 + 1, kNone}},
        SpelledCase{KeySigType::CMajor, KeySigType::DMajor, {kF4, kSharp}, {kG4, kSharp}},
        SpelledCase{KeySigType::CMajor, KeySigType::DMajor, {kF4, kNatural}, {kG4, kNatural}},
        // Four letters up is taken as three down: C goes to the G below.
        SpelledCase{KeySigType::CMajor, KeySigType::GMajor, {kC4, kNone}, {kC4 - 3, kNone}},
        // B flat in C is the flattened seventh; in D (C sharp) it is C natural.
        SpelledCase{KeySigType::CMajor, KeySigType::DMajor, {kC4 - 1, kFlat}, {kC4, kNatural}},
        // A double sharp raised once more is written as the same sound in the new key.
        SpelledCase{KeySigType::CMajor, KeySigType::DMajor, {kC4 - 1, SharpOrFlat::DoubleSharp}, {kC4 + 1, kSharp}}));

struct TransposedPitchCase {
    const char* name;
    int semitones;
    bool withKeys;
    TransposeType type;
    KeySigType key;
    SpelledNote note;
    SpelledNote expected;
};

class TransposedPitches : public ::testing::TestWithParam<TransposedPitchCase> {};

TEST_P(TransposedPitches, GiveTheWrittenNote)
{
    const auto& c = GetParam();
    const KeyLookup keyAt = [&c](Tick) { return KeySigDetails{c.key, 0}; };
    const DeltaKeySig delta{c.semitones, 0, true};
    EXPECT_EQ(TransposePitch(delta, c.withKeys, c.type, 0, c.note.first, c.note.second, keyAt), c.expected);
}

constexpr auto kDiatonic = TransposeType::Diatonic;
constexpr auto kChromatic = TransposeType::Chromatic;

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TransposedPitches,
    ::testing::Values(
        // Two semitones up from E in C major is F sharp, in the unchanged key.
        TransposedPitchCase{"ByTheSoundInTheKey", 2, false, kDiatonic, KeySigType::CMajor, {kE4, kNone}, {kF4, kSharp}},
        TransposedPitchCase{
            "DownInAFlatKey", -1, false, kDiatonic, KeySigType::FMajor, {kC4, kNone}, {kC4 - 1, kNatural}},
        // Zero semitones spell the sound again through C major.
        TransposedPitchCase{"ZeroRespells", 0, true, kDiatonic, KeySigType::DMajor, {kF4, kNone}, {kF4, kNone}},
        TransposedPitchCase{
            "ZeroRespellsFlats", 0, false, kDiatonic, KeySigType::FMajor, {kC4 - 1, kFlat}, {kC4 - 2, kSharp}},
        // With the keys the note follows the key: up a tone from C to D major.
        TransposedPitchCase{"IntoTheNewKey", 2, true, kDiatonic, KeySigType::CMajor, {kE4, kNone}, {kF4, kNone}},
        // A fifth up goes up, and an octave moves the note by its octave.
        TransposedPitchCase{"AFifthUpGoesUp", 7, true, kDiatonic, KeySigType::CMajor, {kC4, kNone}, {kG4, kNone}},
        TransposedPitchCase{"AnOctaveUp", 12, true, kDiatonic, KeySigType::CMajor, {kC4, kNone}, {kC4 + 7, kNone}},
        TransposedPitchCase{"AnOctaveDown", -12, true, kDiatonic, KeySigType::DMajor, {kF4, kSharp}, {kF4 - 7, kSharp}},
        // Chromatic with the keys: the same sound spelled in the new key.
        TransposedPitchCase{
            "ChromaticInTheNewKey", 2, true, kChromatic, KeySigType::CMajor, {kE4, kNone}, {kF4, kNone}},
        TransposedPitchCase{"ChromaticAlone", 2, false, kChromatic, KeySigType::CMajor, {kE4, kNone}, {kF4, kSharp}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PitchTransposition, MidiPitchesAreSpelledInTheKey)
{
    const auto middleC = SpellMidiPitch(60, KeySigType::CMajor);
    EXPECT_EQ(middleC.accidental, kNone);
    EXPECT_EQ(middleC.letter, 0);
    EXPECT_EQ(middleC.octave, 5);
    const auto bFlat = SpellMidiPitch(70, KeySigType::FMajor);
    EXPECT_EQ(bFlat.accidental, kNone);
    EXPECT_EQ(bFlat.letter, 6);
    const auto fSharp = SpellMidiPitch(66, KeySigType::CMajor);
    EXPECT_EQ(fSharp.accidental, kSharp);
    EXPECT_EQ(fSharp.letter, 3);
}

} // namespace
} // namespace qs
