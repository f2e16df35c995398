/*
 * Checks that a MIDI pitch and its written note convert into each other under a key signature, and
 * pins the semitone spelling table and the key helpers. A written note is a diatonic step, seven
 * to the octave with middle C at 35, plus the accidental printed beside it, so the key decides
 * what a bare step sounds like. One table of cases drives both directions, and a loop then covers
 * MIDI 0 to 127 in the key types 1 to 15.
 */
#include <gtest/gtest.h>

#include "qscore/base/pitchconversion.h"

namespace qs {
namespace {

struct MidiCase {
    KeySigType key;
    NotePitch step;
    SharpOrFlat accidental;
    MidiPitch midi;
};

class MidiSpelling : public ::testing::TestWithParam<MidiCase> {};

TEST_P(MidiSpelling, SpellsAndSoundsAlike)
{
    const auto& c = GetParam();
    EXPECT_EQ(MidiPitchToNotePitch({c.key, 0}, c.midi), std::pair(c.step, c.accidental));
    EXPECT_EQ(NotePitchToMidiPitch({c.key, 0}, {c.step, c.accidental}), c.midi);
}

// In C major 35 is C and sounds 60, and seven steps span twelve semitones. In C flat major step 42
// is already flat, so 72 - 1 = 71 needs no accidental, while F major must print a natural on 41 to
// undo its B flat and reach 71.
INSTANTIATE_TEST_SUITE_P(Keys, MidiSpelling,
                         ::testing::Values(MidiCase{KeySigType::CMajor, 35, SharpOrFlat::None, 60},
                                           MidiCase{KeySigType::CMajor, 35, SharpOrFlat::Sharp, 61},
                                           MidiCase{KeySigType::FMajor, 41, SharpOrFlat::Natural, 71},
                                           MidiCase{KeySigType::EFlatMajor, 36, SharpOrFlat::Flat, 61},
                                           MidiCase{KeySigType::CFlatMajor, 42, SharpOrFlat::None, 71},
                                           MidiCase{KeySigType::CSharpMajor, 34, SharpOrFlat::None, 60},
                                           MidiCase{KeySigType::GFlatMajor, 42, SharpOrFlat::None, 71},
                                           MidiCase{KeySigType::DMajor, 36, SharpOrFlat::None, 62},
                                           MidiCase{KeySigType::DMajor, 35, SharpOrFlat::Natural, 60},
                                           MidiCase{KeySigType::DMajor, 36, SharpOrFlat::Sharp, 63},
                                           // Below MIDI 0 octaves still count downwards.
                                           MidiCase{KeySigType::CMajor, -7, SharpOrFlat::None, -12}));

TEST(MidiSpelling, EveryPitchOfEveryKeyRoundTrips)
{
    for (int type = 1; type <= 15; ++type) {
        const KeySigDetails key{static_cast<KeySigType>(type), 0};
        for (MidiPitch midi = 0; midi < 128; ++midi) {
            EXPECT_EQ(NotePitchToMidiPitch(key, MidiPitchToNotePitch(key, midi)), midi)
                << "key " << type << " midi " << midi;
        }
    }
}

TEST(MidiSpelling, DamagedKeyTypeCountsAsCMajor)
{
    // Step 38 is three steps above C, an F: 60 + 5 = 65 as long as the key leaves it unsharpened.
    EXPECT_EQ(NotePitchToMidiPitch({static_cast<KeySigType>(40), 0}, {38, SharpOrFlat::None}), 65);
    EXPECT_EQ(NotePitchToMidiPitch({KeySigType::Invalid, 0}, {38, SharpOrFlat::None}), 65);
    EXPECT_EQ(MidiPitchToNotePitch({static_cast<KeySigType>(-3), 0}, 61), std::pair(35, SharpOrFlat::Sharp));
}

TEST(KeyOperations, SpellingTableRepeatsEveryOctave)
{
    // Eleven semitones up is six steps to B or seven to C flat, hence two pairs of step and key in
    // one row.
    EXPECT_EQ(SemitoneSpelling(11), (SpellingRow{11, 6, KeySigType::BMajor, 7, KeySigType::CFlatMajor}));
    EXPECT_EQ(SemitoneSpelling(-11), (SpellingRow{-11, -7, KeySigType::CSharpMajor, -6, KeySigType::DFlatMajor}));
    EXPECT_EQ(SemitoneSpelling(24), (SpellingRow{24, 14, KeySigType::CMajor, 14, KeySigType::CMajor}));
    EXPECT_FALSE(SemitoneSpelling(-13));
    EXPECT_FALSE(SemitoneSpelling(25));
}

TEST(KeyOperations, KeyForSemitoneTakesThePreferredSide)
{
    EXPECT_EQ(KeyForSemitone(1, SharpOrFlat::Sharp).type, KeySigType::CSharpMajor);
    EXPECT_EQ(KeyForSemitone(1, SharpOrFlat::Flat).type, KeySigType::DFlatMajor);
    EXPECT_EQ(KeyForSemitone(1, SharpOrFlat::None).type, KeySigType::DFlatMajor);
    // E double flat is no key, so two semitones have no flat side; 30 lies outside the table.
    EXPECT_EQ(KeyForSemitone(2, SharpOrFlat::Flat).type, KeySigType::Invalid);
    EXPECT_EQ(KeyForSemitone(30, SharpOrFlat::Sharp).type, KeySigType::Invalid);
}

TEST(KeyOperations, KeyIntervalFoldsIntoATritone)
{
    // C to G is 7 semitones up, folded to 7 - 12 = -5; a tritone keeps its direction, so both 6
    // and -6 occur.
    EXPECT_EQ(KeyInterval(KeySigType::CMajor, KeySigType::GMajor), -5);
    EXPECT_EQ(KeyInterval(KeySigType::CMajor, KeySigType::FSharpMajor), 6);
    EXPECT_EQ(KeyInterval(KeySigType::FSharpMajor, KeySigType::CMajor), -6);
    EXPECT_EQ(KeyInterval(KeySigType::CFlatMajor, KeySigType::BMajor), 0);
    EXPECT_EQ(KeyInterval(KeySigType::CMajor, KeySigType::DFlatMajor), 1);
}

} // namespace
} // namespace qs
