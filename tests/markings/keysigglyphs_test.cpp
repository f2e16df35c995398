/*
 * Checks the pure functions that place the signs of a key signature, without a song or a list.
 * AccidentalPositions and CancelPositions give staff steps for a key and clef, and Accidentals and
 * Naturals turn such steps into glyphs with page coordinates. Key types outside the known range
 * are tried as well, so that damaged input cannot give an endless row of signs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "qscore/markings/keysigglyphs.h"

namespace qs {
namespace {

TEST(KeySigGlyphs, AccidentalPositionsFollowTheClef)
{
    // Positions are staff steps that grow downward, listed in the order the signs are drawn. The
    // same key shifts with the clef, and C major gives an empty list.
    EXPECT_EQ(KeySigGlyphs::AccidentalPositions(KeySigType::AMajor, ClefType::Treble), (std::vector<int>{-4, -1, -5}));
    EXPECT_EQ(KeySigGlyphs::AccidentalPositions(KeySigType::BFlatMajor, ClefType::Bass), (std::vector<int>{2, -1}));
    EXPECT_EQ(KeySigGlyphs::AccidentalPositions(KeySigType::DMajor, ClefType::Tenor), (std::vector<int>{2, -2}));
    EXPECT_EQ(KeySigGlyphs::AccidentalPositions(KeySigType::GMajor, ClefType::Drum), (std::vector<int>{0}));
    EXPECT_TRUE(KeySigGlyphs::AccidentalPositions(KeySigType::CMajor, ClefType::Treble).empty());
}

struct CancelCase {
    KeySigType previous;
    KeySigType current;
    std::vector<int> naturals;
};

class Cancel : public ::testing::TestWithParam<CancelCase> {};

TEST_P(Cancel, NaturalsStandWhereThePreviousKeyDropsAccidentals)
{
    const auto& c = GetParam();
    // The current key comes first and the previous key second; swapped, the cases would test the
    // opposite change.
    EXPECT_EQ(KeySigGlyphs::CancelPositions(c.current, c.previous, ClefType::Treble), c.naturals);
}

// E to D major drops the last two of four sharps, so only their places get naturals. D to E drops
// none. From sharps to flats all the old sharps are cancelled, and from E flat to C major all
// three flats.
INSTANTIATE_TEST_SUITE_P(Keys, Cancel,
                         ::testing::Values(CancelCase{KeySigType::EMajor, KeySigType::DMajor, {-5, -2}},
                                           CancelCase{KeySigType::DMajor, KeySigType::EMajor, {}},
                                           CancelCase{KeySigType::AMajor, KeySigType::BFlatMajor, {-4, -1, -5}},
                                           CancelCase{KeySigType::EFlatMajor, KeySigType::CMajor, {0, -3, 1}},
                                           CancelCase{KeySigType::CMajor, KeySigType::CMajor, {}}));

TEST(KeySigGlyphs, SignsArePaintedOneStaffSpaceApart)
{
    // Each sign is 40 further right. The height is origin plus (position + 1) times half a gap:
    // positions 2 and -1 give 200 + 3 * 20 = 260 and 200 + 0 = 200.
    const std::vector<PlacedGlyph> expected{{SymbolIndex::FLAT, {100, 260}}, {SymbolIndex::FLAT, {140, 200}}};
    EXPECT_EQ(KeySigGlyphs::Accidentals(KeySigType::BFlatMajor, ClefType::Bass, {100, 200}, 40), expected);
    EXPECT_EQ(KeySigGlyphs::Naturals(KeySigType::CMajor, KeySigType::GMajor, ClefType::Treble, {0, 0}, 40),
              (std::vector<PlacedGlyph>{{SymbolIndex::NATURAL, {0, -60}}}));
}

TEST(KeySigGlyphs, NoKeyDrawsMoreThanSevenSigns)
{
    // Mixes negative, ordinary and far too large numbers, because a key type cast from a number
    // can hold values that name no key.
    for (int type : {-100, 0, 1, 15, 16, 99}) {
        EXPECT_LE(KeySigGlyphs::AccidentalCount(static_cast<KeySigType>(type)), 7) << type;
        EXPECT_LE(KeySigGlyphs::AccidentalPositions(static_cast<KeySigType>(type), ClefType::Alto).size(), 7u);
    }
}

} // namespace
} // namespace qs
