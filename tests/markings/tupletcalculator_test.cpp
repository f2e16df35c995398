/*
 * Works through the arithmetic that spaces the notes of a tuplet: scaling an offset, counting
 * steps, suggesting a number and computing how far each note moves. The offset between played and
 * written length on the first note steers the suggestion. Missing notes and zero lengths have to
 * give defined results and never a division by zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/markings/tupletcalculator.h"
#include "qscore/objects/iselectable.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs::test {
namespace {

class TupletCalculatorTest : public ::testing::Test, public SongKit {
protected:
    // A note of the kit's song that plays `offset` ticks longer than written.
    std::shared_ptr<Note> Played(Tick tick, Tick duration, int offset = 0)
    {
        auto note = AddNote({.tick = tick, .duration = duration});
        SetPlayDurationTickOffset(note, offset);
        return note;
    }

    static std::vector<std::shared_ptr<const ISelectable>> Entries(const std::vector<std::shared_ptr<Note>>& notes)
    {
        std::vector<std::shared_ptr<const ISelectable>> entries;
        for (const auto& note : notes) entries.push_back(Selectable(note));
        return entries;
    }

    // Asks the function for each note's move without applying it; the results are ticks to add to
    // the note's present tick.
    static std::vector<Tick> Moves(const TupletCalculator::Adjustment& adjust,
                                   const std::vector<std::shared_ptr<Note>>& notes)
    {
        std::vector<Tick> moves;
        for (const auto& note : notes) moves.push_back(adjust(ScoreObject(note)));
        return moves;
    }
};

struct ScaleCase {
    int a, b, c, expected;
};

TEST(TupletArithmetic, ScaleOffsetShortensByTheTupletsShareAndIsNoughtForAnyZero)
{
    // The result is c * (b - a) / a: for 3 in the time of 2, 120 * (2 - 3) / 3 = -40. Only the
    // ratio counts, so 360 and 240 give the same, and 2 in the time of 3 lengthens by 60.
    for (const auto& [a, b, c, expected] : std::vector<ScaleCase>{
             {3, 2, 120, -40}, {360, 240, 120, -40}, {2, 3, 120, 60}, {0, 2, 120, 0}, {3, 0, 120, 0}, {3, 2, 0, 0}}) {
        EXPECT_EQ(TupletCalculator::ScaleOffset(a, b, c), expected) << a << " " << b << " " << c;
    }
}

TEST_F(TupletCalculatorTest, CountStepsCountsBothEndsAndNeverDividesByNought)
{
    const auto first = Played(0, 80);
    const auto last = Played(160, 80);
    // The distance holds 160 / 80 = 2 steps, and one is added for the starting note.
    EXPECT_EQ(TupletCalculator::CountSteps(Tieable(first), Tieable(last), 80), 3);
    EXPECT_EQ(TupletCalculator::CountSteps(Tieable(first), Tieable(last), 0), 0);
    EXPECT_EQ(TupletCalculator::CountSteps(Tieable(first), nullptr, 80), 0);
}

TEST_F(TupletCalculatorTest, SuggestNumberOffersTheSpanOfTheFirstNotesTiming)
{
    struct Case {
        int count;
        int offset;
        int base;
        int expected;
    };
    // With an offset the count is scaled by the share played: 5 * (120 - 24) / 120 = 4. Without
    // one the suggestion is one less than the count, so 4 gives 3. A base of zero gives 0.
    for (const auto& [count, offset, base, expected] :
         std::vector<Case>{{3, -40, 120, 2}, {3, 0, 120, 2}, {4, 0, 120, 3}, {5, -24, 120, 4}, {3, -40, 0, 0}}) {
        EXPECT_EQ(TupletCalculator::SuggestNumber(count, Tieable(Played(0, 120, offset)), base), expected)
            << count << " " << offset << " " << base;
    }
    // A missing first note is treated like one without an offset.
    EXPECT_EQ(TupletCalculator::SuggestNumber(3, nullptr, 120), 2);
}

TEST_F(TupletCalculatorTest, NotesThatAllPlayTheSameShareShorterAreStretchedBack)
{
    const std::vector notes{Played(0, 120, -40), Played(80, 120, -40), Played(160, 120, -40)};
    // Each note plays 80 of its 120 ticks, so positions stretch by 120 / 80: tick 80 goes to 120
    // and tick 160 to 240, which are moves of 40 and 80.
    EXPECT_EQ(Moves(TupletCalculator::MakeAdjustmentFn(Entries(notes)), notes), (std::vector<Tick>{0, 40, 80}));
}

TEST_F(TupletCalculatorTest, AnyOtherGroupIsSpreadToFillItsLengthsFromTheFirstNote)
{
    // No offset on the first note: 0, 60, 120 spread over 120 + 120 ticks.
    const std::vector notes{Played(0, 120), Played(60, 120, -40), Played(120, 120, -40)};
    // The last note's own length is left out, as its start closes the span. Stretching 120 ticks
    // to 240 doubles each distance, so tick 60 goes to 120 and tick 120 to 240.
    EXPECT_EQ(Moves(TupletCalculator::MakeAdjustmentFn(Entries(notes)), notes), (std::vector<Tick>{0, 60, 120}));
}

TEST_F(TupletCalculatorTest, GroupsWithoutADefinedMoveAreLeftWhereTheyAre)
{
    // One entry; the whole length cancelled (ratio 1) at one tick; a note
    // without length that plays shorter, also at one tick.
    const std::vector one{Played(0, 120, -40)};
    EXPECT_EQ(Moves(TupletCalculator::MakeAdjustmentFn(Entries(one)), one), (std::vector<Tick>{0}));
    // Nothing is left to divide by: the played share is 120 - 120 = 0, and the span between the
    // two starts is 0 as well.
    const std::vector cancelled{Played(240, 120, -120), Played(240, 120, -120)};
    EXPECT_EQ(Moves(TupletCalculator::MakeAdjustmentFn(Entries(cancelled)), cancelled), (std::vector<Tick>{0, 0}));
    const std::vector empty{Played(480, 0, -40), Played(480, 0, -40)};
    EXPECT_EQ(Moves(TupletCalculator::MakeAdjustmentFn(Entries(empty)), empty), (std::vector<Tick>{0, 0}));
}

} // namespace
} // namespace qs::test
