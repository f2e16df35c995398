#include <gtest/gtest.h>

#include "qscore/layout/rulerconstructor.h"

namespace qs {
namespace {

struct DivisionCase {
    Tick bar;
    Tick perDivision;
    Tick expected;
};

class DivisionLength : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DivisionLength, KeepsADividingLengthElseTheNearestPlainValue)
{
    EXPECT_EQ(RulerConstructor::DivisionLength(GetParam().bar, GetParam().perDivision, 240), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DivisionLength,
                         ::testing::Values(DivisionCase{960, 240, 240}, DivisionCase{960, 0, 240},
                                           // 5/8: a crotchet stays, 42/64 is nearest a dotted quaver.
                                           DivisionCase{600, 240, 240}, DivisionCase{600, 160, 120},
                                           // 29/64 is nearest a double-dotted semiquaver.
                                           DivisionCase{960, 109, 60},
                                           // Beyond the table's ends.
                                           DivisionCase{961, 2, 15}, DivisionCase{961, 100000, 1920},
                                           // A bar of no ticks cannot divide by zero.
                                           DivisionCase{0, 240, 240}));

struct StepCase {
    Tick tick;
    Tick bar;
    Tick division;
    bool triplets;
    double factor;
    Tick expected;
};

class NextDivisionTick : public ::testing::TestWithParam<StepCase> {};

TEST_P(NextDivisionTick, AlwaysMovesOn)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(RulerConstructor::NextDivisionTick(c.tick, c.bar, c.division, 240, c.triplets, c.factor), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextDivisionTick,
                         ::testing::Values(StepCase{0, 960, 240, false, 1.0, 240}, StepCase{0, 960, 120, true, 1.0, 80},
                                           // A bar that the division does not fill steps by the remainder.
                                           StepCase{0, 600, 240, false, 1.0, 120},
                                           StepCase{0, 960, 240, false, 0.5, 120},
                                           // Never less than a demisemiquaver.
                                           StepCase{0, 960, 240, false, 0.0, 30},
                                           // Empty bars and divisions still advance.
                                           StepCase{480, 0, 0, false, 1.0, 510}, StepCase{480, 0, 0, true, 0.0, 500}));

} // namespace
} // namespace qs
