#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "qscore/song/undomanager.h"

namespace qs {
namespace {

struct CounterCase {
    std::string name;
    std::function<void(UndoManager&)> steps;
    int depth;
    bool enabled;
    int sequence;
};

class UndoManagerCounters : public ::testing::TestWithParam<CounterCase> {};

TEST_P(UndoManagerCounters, EndInTheExpectedState)
{
    const auto& c = GetParam();
    UndoManager manager;
    c.steps(manager);
    EXPECT_EQ(manager.IsEnabled(), c.enabled);
    EXPECT_EQ(manager.GetSequence(), c.sequence);
    EXPECT_EQ(manager.InOperation(), c.depth != 0);
    EXPECT_EQ(manager.EndOperation(), std::max(c.depth - 1, 0));
}

INSTANTIATE_TEST_SUITE_P(Steps, UndoManagerCounters,
                         ::testing::Values(CounterCase{"Fresh", [](UndoManager&) {}, 0, true, 0},
                                           CounterCase{"EndAtZeroStaysAtZero",
                                                       [](UndoManager& m) {
                                                           m.EndOperation();
                                                           m.EndOperation();
                                                       },
                                                       0, true, 0},
                                           CounterCase{"BeginTwiceEndOnce",
                                                       [](UndoManager& m) {
                                                           m.BeginOperation();
                                                           m.BeginOperation();
                                                           m.EndOperation();
                                                       },
                                                       1, true, 0},
                                           CounterCase{"ResetDropsTheDepth",
                                                       [](UndoManager& m) {
                                                           m.BeginOperation();
                                                           m.BeginOperation();
                                                           m.ResetOperation();
                                                       },
                                                       0, true, 0},
                                           CounterCase{"DisableNests",
                                                       [](UndoManager& m) {
                                                           m.Enable(false);
                                                           m.Enable(false);
                                                           m.Enable(true);
                                                       },
                                                       0, false, 0},
                                           CounterCase{"DisableThenEnable",
                                                       [](UndoManager& m) {
                                                           m.Enable(false);
                                                           m.Enable(true);
                                                       },
                                                       0, true, 0},
                                           CounterCase{"SequenceMovesOn",
                                                       [](UndoManager& m) {
                                                           m.NextSequence();
                                                           m.NextSequence();
                                                       },
                                                       0, true, 2},
                                           CounterCase{"SequenceSet",
                                                       [](UndoManager& m) {
                                                           m.SetSequence(41);
                                                           m.NextSequence();
                                                       },
                                                       0, true, 42}),
                         [](const auto& info) { return info.param.name; });

TEST(UndoManager, ReplayingFlagAndDepthReport)
{
    UndoManager manager;
    EXPECT_FALSE(manager.InOperation());
    EXPECT_FALSE(manager.GetFlag());
    manager.SetFlag(true);
    EXPECT_TRUE(manager.GetFlag());
    EXPECT_EQ(manager.GetUndo().GetLimit(), 50000);
}

} // namespace
} // namespace qs
