/*
 * Checks the arithmetic that moves a key signature by semitones. Tonics are pitch classes from 0
 * to 11 with C at 0, and a transposition adds to the tonic, wraps it and picks a signature for the
 * result. Key types outside 1 to 15 are expected to read as C major in both the normaliser and the
 * tonic lookup.
 */
#include <gtest/gtest.h>

#include "qscore/markings/keytransposition.h"

namespace qs {
namespace {

TEST(KeyTransposition, TonicPitchClassOfEveryKey)
{
    // Entry type - 1 belongs to key type. The types run in fifths, so each entry is the one before
    // plus 7 modulo 12: type 1 gives 11, type 2 gives (11 + 7) % 12 = 6, and type 8 gives 0 for C.
    const int expected[] = {11, 6, 1, 8, 3, 10, 5, 0, 7, 2, 9, 4, 11, 6, 1};
    for (int type = 1; type <= 15; ++type) {
        EXPECT_EQ(TonicPitchClass(static_cast<KeySigType>(type)), expected[type - 1]) << type;
    }
}

struct TransposeCase {
    KeySigType from;
    int semitones;
    bool preferSharps;
    KeySigType to;
};

class Transpose : public ::testing::TestWithParam<TransposeCase> {};

TEST_P(Transpose, MovesTheTonicInThePreferredSpelling)
{
    const auto& c = GetParam();
    // D is 2, and 2 - 26 = -24 wraps to 0, which is C major.
    EXPECT_EQ(TransposeKeySigType(c.from, c.semitones, c.preferSharps), c.to);
}

INSTANTIATE_TEST_SUITE_P(Keys, Transpose,
                         ::testing::Values(TransposeCase{KeySigType::CMajor, 2, true, KeySigType::DMajor},
                                           // F up two is G, which has no flat spelling.
                                           TransposeCase{KeySigType::FMajor, 2, false, KeySigType::GMajor},
                                           TransposeCase{KeySigType::CMajor, 1, false, KeySigType::DFlatMajor},
                                           TransposeCase{KeySigType::CMajor, 1, true, KeySigType::CSharpMajor},
                                           // Downwards and by more than an octave the tonic still wraps into 0 to 11.
                                           TransposeCase{KeySigType::CMajor, -1, true, KeySigType::BMajor},
                                           TransposeCase{KeySigType::DMajor, -26, false, KeySigType::CMajor},
                                           TransposeCase{KeySigType::CMajor, -7, false, KeySigType::FMajor}));

TEST(KeyTransposition, DeltaKeepsTheMode)
{
    // Nine semitones up from C (0) is 9, A major; the mode has to come through unchanged.
    const auto moved = TransposeKeySigType(KeySigDetails{KeySigType::CMajor, 1}, DeltaKeySig{9, 5, true});
    EXPECT_EQ(moved.type, KeySigType::AMajor);
    EXPECT_EQ(moved.mode, 1);
}

TEST(KeyTransposition, DamagedKeyTypesReadAsCMajor)
{
    for (int type : {0, -3, 16, 1000}) {
        EXPECT_EQ(NormaliseKeySigType(static_cast<KeySigType>(type)), KeySigType::CMajor) << type;
        EXPECT_EQ(TonicPitchClass(static_cast<KeySigType>(type)), 0) << type;
    }
    // The lowest valid type, next to the damaged 0, must not be swept up.
    EXPECT_EQ(NormaliseKeySigType(KeySigType::CFlatMajor), KeySigType::CFlatMajor);
}

} // namespace
} // namespace qs
