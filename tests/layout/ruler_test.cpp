/*
 * Checks a single line's list of marks, which ties x positions to ticks. The tests build a ruler
 * from a handful of marks and then ask it for the x of a tick, the tick under an x or the nearest
 * mark, or have it cut or stretch the list. No layout, notifier or stave is needed, so those are
 * passed as null. Failed lookups come back as errors with a text, which the tests compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/layout/ruler.h"

namespace qs {
namespace {

using T = RuleMarkType;

// Marks are given as type, x and tick. They go in one at a time through AddRuleMark, which keeps
// them in order of x, so the caller may list them in any order. The y range of 100 to 600 matters
// only to the text form.
std::shared_ptr<Ruler> MakeRuler(const std::vector<RuleMark>& marks, Tick start = 0, Tick end = 960)
{
    auto ruler = std::make_shared<Ruler>(nullptr, nullptr, 100, 600, nullptr, nullptr);
    for (const RuleMark& mark : marks) ruler->AddRuleMark(mark);
    ruler->SetStartTick(start);
    ruler->SetEndTick(end);
    return ruler;
}

// A bar at tick 480 with its signs, between plain divisions.
std::shared_ptr<Ruler> BarWithSigns()
{
    return MakeRuler({{T::Division, 200, 0},
                      {T::Bar, 100 + 220, 240},
                      {T::Bar, 400, 480},
                      {T::Clef, 420, 480},
                      {T::KeySig, 440, 480},
                      {T::Division, 500, 480},
                      {T::Division, 620, 720}});
}

TEST(Ruler, KeepsMarksInXOrderWithEqualXInInsertionOrder)
{
    auto ruler = MakeRuler({{T::Bar, 300, 240}, {T::Division, 100, 0}, {T::Pad, 300, 240}, {T::Clef, 200, 0}});
    const std::vector<RuleMark> expected{
        {T::Division, 100, 0}, {T::Clef, 200, 0}, {T::Bar, 300, 240}, {T::Pad, 300, 240}};
    EXPECT_EQ(ruler->GetRuleMarks(), expected);
}

TEST(Ruler, XOfATickWithMarksIsTheLeftmostOrPastTheSigns)
{
    auto ruler = BarWithSigns();
    // Four marks share tick 480. AtTick takes the leftmost, the bar line at 400; AfterSigns passes
    // the clef and key and lands on the division at 500; a concrete type finds its own mark.
    EXPECT_EQ(ruler->GetXPos(480, T::AtTick).value(), 400);
    EXPECT_EQ(ruler->GetXPos(480, T::AfterSigns).value(), 500);
    EXPECT_EQ(ruler->GetXPos(480, T::KeySig).value(), 440);
    // Tick 240 has a mark but no key signature, and a search for a concrete type does not fall
    // back on another type.
    EXPECT_EQ(ruler->GetXPos(240, T::KeySig).error().text, "could not find ruleMark");
}

TEST(Ruler, XBetweenMarksIsInterpolated)
{
    auto ruler = MakeRuler({{T::Division, 200, 0}, {T::Division, 320, 240}});
    // Tick 120 is halfway between 0 and 240, so x is 200 + 120 x 120 / 240 = 260.
    EXPECT_EQ(ruler->GetXPos(120, T::AtTick).value(), 260);
    EXPECT_EQ(ruler->GetXPos(240, T::AtTick).value(), 320);
    // Interpolation needs marks on both sides: ticks before the first mark or after the last are
    // errors, even when they lie inside the line's tick range.
    EXPECT_EQ(ruler->GetXPos(-1, T::AtTick).error().text, "lowRuleMark not valid");
    EXPECT_EQ(ruler->GetXPos(241, T::AfterSigns).error().text, "lowRuleMark not valid");
    EXPECT_EQ(MakeRuler({})->GetXPos(0, T::AtTick).error().text, "lowRuleMark not valid");
}

TEST(Ruler, EdgesOfALineWithoutMarksAreZero)
{
    auto ruler = MakeRuler({});
    EXPECT_EQ(ruler->GetLeftXPos(), 0);
    EXPECT_EQ(ruler->GetRightXPos(), 0);
}

struct TickForXCase {
    int x;
    Snap snap;
    Tick tick;
};

class RulerTickForX : public ::testing::TestWithParam<TickForXCase> {};

// The line covers ticks 0 to 480 with the end left out, since tick 480 starts the next line.
// Without snap, x 260 gives 240 x 60 / 120 = 120. With snap, 259 is nearer to the mark at 200, and
// the tie at 260 goes to the later mark. At 439 the nearest mark is the bar at tick 480, so the
// answer is held at 479.
TEST_P(RulerTickForX, FindsTheTickUnderX)
{
    auto ruler = MakeRuler({{T::Division, 200, 0}, {T::Division, 320, 240}, {T::Bar, 440, 480}}, 0, 480);
    EXPECT_EQ(ruler->TickForX(GetParam().x, GetParam().snap), GetParam().tick);
}

INSTANTIATE_TEST_SUITE_P(Cases, RulerTickForX,
                         ::testing::Values(TickForXCase{100, Snap::Off, 0}, TickForXCase{200, Snap::Off, 0},
                                           TickForXCase{260, Snap::Off, 120}, TickForXCase{259, Snap::On, 0},
                                           TickForXCase{260, Snap::On, 240}, TickForXCase{379, Snap::On, 240},
                                           // Past the last mark: its tick less one.
                                           TickForXCase{500, Snap::Off, 479},
                                           // The right edge belongs to this line.
                                           TickForXCase{440, Snap::Off, 479}, TickForXCase{439, Snap::On, 479}));

TEST(Ruler, TickForXOnAnEmptyLineIsMinusOne) { EXPECT_EQ(MakeRuler({})->TickForX(10, Snap::On), -1); }

TEST(Ruler, NearestMarkAmongAllowedTypes)
{
    auto ruler = BarWithSigns();
    const std::vector<T> bars{T::Bar};
    // 350 is 30 from the bar at 320 and 50 from the one at 400. The division at 200 and the signs
    // do not take part, as the filter allows bars alone.
    EXPECT_EQ(ruler->NearestMark(350, bars).value(), (RuleMark{T::Bar, 320, 240}));
    EXPECT_EQ(ruler->NearestMark(361, bars).value(), (RuleMark{T::Bar, 400, 480}));
    // Equal distance: the later mark.
    EXPECT_EQ(ruler->NearestMark(360, bars).value(), (RuleMark{T::Bar, 400, 480}));
    EXPECT_EQ(ruler->NearestMark(0, bars).value(), (RuleMark{T::Bar, 320, 240}));
    EXPECT_EQ(ruler->NearestMark(900, bars).value(), (RuleMark{T::Bar, 400, 480}));
    // The two failures are told apart: a line with marks but none of an allowed type, and a line
    // with no marks.
    EXPECT_EQ(ruler->NearestMark(10, {T::Triplet}).error().text, "filteredMarks expected to have values");
    EXPECT_EQ(MakeRuler({})->NearestMark(10, bars).error().text, "m_list expected to have values");
}

// Three of the seven marks stay, up to the bar line at tick 480. Its clef, key and division go
// although they share its tick, because they stand to its right. A second cut at 1000 has nothing
// more to drop.
TEST(Ruler, TruncateAfterBarDropsThePartialBar)
{
    auto ruler = BarWithSigns();
    ruler->TruncateAfterBar(300);
    ASSERT_EQ(ruler->GetRuleMarks().size(), 3u);
    EXPECT_EQ(ruler->GetRuleMarks().back(), (RuleMark{T::Bar, 400, 480}));
    ruler->TruncateAfterBar(1000);
    EXPECT_EQ(ruler->GetRuleMarks().size(), 3u);
}

TEST(Ruler, StretchPutsTheLastMarkOnTheRightEdge)
{
    auto ruler = MakeRuler({{T::Bar, 100, 0}, {T::Division, 200, 240}, {T::Bar, 300, 480}});
    // The first mark stays at 100 and distances from it grow by (500 - 100) / (300 - 100) = 2, so
    // 200 moves to 300. Ticks do not change.
    ruler->Stretch(500);
    const std::vector<RuleMark> expected{{T::Bar, 100, 0}, {T::Division, 300, 240}, {T::Bar, 500, 480}};
    EXPECT_EQ(ruler->GetRuleMarks(), expected);

    // With both marks at the same x the line has no width to scale, which would mean dividing by
    // zero, so it is left as it is.
    auto flat = MakeRuler({{T::Bar, 100, 0}, {T::Bar, 100, 0}});
    flat->Stretch(500);
    EXPECT_EQ(flat->GetRuleMarks().back().x, 100);
}

TEST(Ruler, TextForm) { EXPECT_EQ(FormatRuler(*MakeRuler({}, 480, 960)), "tick 480, 960 y 100, 600"); }

} // namespace
} // namespace qs
