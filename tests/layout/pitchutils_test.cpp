/*
 * Checks the conversions between a note's pitch and its place on the staff, and the places where
 * the accidentals of a key signature are drawn. A table of cases runs through both directions, so
 * each row also proves that the two functions undo each other. Separate tests cover the value for
 * no pitch, the debug records that conversions leave, and the limits on the number of accidentals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "qscore/layout/clefoffsets.h"
#include "qscore/layout/pitchutils.h"
#include "testsupport/logcapture.h"

namespace qs {
namespace {

// One pair of values that must convert into each other. For the treble clef the display pitch is
// the note less 6 (35 gives 29), for the bass clef the note plus 6 (35 gives 41).
struct StaffCase {
    ClefType clef;
    PitchType type;
    NotePitch note;
    DisplayPitch display;
};

class StaffPosition : public ::testing::TestWithParam<StaffCase> {};

TEST_P(StaffPosition, ConvertsBothWays)
{
    const auto& c = GetParam();
    EXPECT_EQ(PitchUtils::NotePitchToDisplayPitch(c.clef, c.type, c.note), c.display);
    EXPECT_EQ(PitchUtils::DisplayPitchToNotePitch(c.clef, c.type, c.display), c.note);
}

INSTANTIATE_TEST_SUITE_P(Clefs, StaffPosition,
                         ::testing::Values(StaffCase{ClefType::Treble, PitchType::ByClef, 35, 29},
                                           StaffCase{ClefType::Bass, PitchType::ByClef, 35, 41},
                                           StaffCase{ClefType::Tenor, PitchType::ByClef, 35, 37},
                                           StaffCase{ClefType::Alto, PitchType::ByClef, 35, 35},
                                           StaffCase{ClefType::Drum, PitchType::ByClef, 35, 35},
                                           StaffCase{ClefType::BarberShopTreble, PitchType::ByClef, 35, 36},
                                           StaffCase{ClefType::BarberShopBass, PitchType::ByClef, 35, 34},
                                           // Regions ignore the clef; stored staff positions are kept.
                                           StaffCase{ClefType::Bass, PitchType::TrebleOffset, 41, 35},
                                           StaffCase{ClefType::Treble, PitchType::TrebleOffset, 41, 35},
                                           StaffCase{ClefType::Bass, PitchType::StavePosition, 20, 20},
                                           // Types that are not placed by pitch convert like notes.
                                           StaffCase{ClefType::Bass, PitchType::Signature, 35, 41}));

// Towards the staff, -1 is kept as a marker for no pitch. The way back has no such exception: it
// is shifted like any number, -1 + 6 = 5 in the treble clef, so callers must test for -1 before
// converting back.
TEST(StaffPosition, NoPitchStaysNoPitchOnlyTowardsTheStaff)
{
    EXPECT_EQ(PitchUtils::NotePitchToDisplayPitch(ClefType::Treble, PitchType::ByClef, -1), -1);
    EXPECT_EQ(PitchUtils::DisplayPitchToNotePitch(ClefType::Treble, PitchType::ByClef, -1), 5);
}

// The capture has to exist before the calls. Three conversions leave two records: the stave
// position is passed through unchanged and logs nothing, while the treble offset logs 35 + 6 = 41
// whatever the clef.
TEST(StaffPosition, ConversionsByClefAreLoggedAtDebugLevel)
{
    const test::LogCapture log;
    (void)PitchUtils::NotePitchToDisplayPitch(ClefType::Treble, PitchType::ByClef, 35);
    (void)PitchUtils::DisplayPitchToNotePitch(ClefType::Bass, PitchType::TrebleOffset, 35);
    (void)PitchUtils::DisplayPitchToNotePitch(ClefType::Bass, PitchType::StavePosition, 20);
    const auto records = log.Records();
    // Stops the test here if the count is wrong, since the lines below index into the records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message, "pitch 35 rval 29");
    EXPECT_EQ(records[1].message, "pitch 35 rval 41");
    for (const auto& record : records) EXPECT_EQ(record.severity, logger::debug);
}

TEST(KeyOperations, AccidentalPositionsFollowTheClef)
{
    using V = std::vector<int>;
    // Positions count staff steps from the middle line, with negative values above it: the first
    // treble sharp, F, sits on the top line at -4.
    EXPECT_EQ(KeySigAccidentalPositions(SharpOrFlat::Sharp, 7, ClefType::Treble), (V{-4, -1, -5, -2, 1, -3, 0}));
    EXPECT_EQ(KeySigAccidentalPositions(SharpOrFlat::Flat, 3, ClefType::Bass), (V{2, -1, 3}));
    // Tenor sharps start low, at 2, and then go up to -2, so they are not the treble pattern moved
    // by a fixed amount.
    EXPECT_EQ(KeySigAccidentalPositions(SharpOrFlat::Sharp, 2, ClefType::Tenor), (V{2, -2}));
    EXPECT_EQ(KeySigAccidentalPositions(SharpOrFlat::Flat, 2, ClefType::Tenor), (V{-1, -4}));
    EXPECT_EQ(KeySigAccidentalPositions(SharpOrFlat::Sharp, 1, ClefType::Alto), (V{-3}));
    EXPECT_EQ(KeySigAccidentalPositions(SharpOrFlat::Flat, 1, ClefType::Drum), (V{0}));
    EXPECT_TRUE(KeySigAccidentalPositions(SharpOrFlat::Sharp, 0, ClefType::Treble).empty());
    // Counts are limited to the seven accidentals that exist: 12 gives seven, and zero or a
    // negative count gives none.
    EXPECT_EQ(KeySigAccidentalPositions(SharpOrFlat::Sharp, 12, ClefType::Treble).size(), 7u);
    EXPECT_TRUE(KeySigAccidentalPositions(SharpOrFlat::Sharp, -2, ClefType::Treble).empty());
}

} // namespace
} // namespace qs
