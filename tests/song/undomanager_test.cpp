/*
 * Runs short scripts of calls on a fresh undo manager and compares three readings afterwards:
 * whether the song counts as modified, whether recording is on, and the sequence number. The cases
 * sit in a table, and one parameterised test plays each of them, so a new rule needs only a new
 * row. Most rows walk forward and back around a saved place, because that is where a plain count
 * of steps gives a wrong answer. A separate test covers the flag and the limit of the undo list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qscore/song/undomanager.h"

namespace qs {
namespace {

// One row of the table, filled by position: the two bools stand next to each other, so swapping
// them still compiles and silently changes what is expected.
struct CounterCase {
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores only.
    std::string name;
    // Gets the manager by reference, so its calls act on the very object that is checked
    // afterwards.
    std::function<void(UndoManager&)> steps;
    // Compared with InOperation, which here tells whether the song differs from its saved state.
    bool modified;
    bool enabled;
    int sequence;
};

// Needs no members, since each run builds its own manager and no case can see the steps of
// another.
class UndoManagerCounters : public ::testing::TestWithParam<CounterCase> {};

TEST_P(UndoManagerCounters, EndInTheExpectedState)
{
    const auto& c = GetParam();
    UndoManager manager;
    c.steps(manager);
    EXPECT_EQ(manager.IsEnabled(), c.enabled);
    // Most rows expect 0 here, which also shows that edits, undos and saves leave the sequence
    // alone.
    EXPECT_EQ(manager.GetSequence(), c.sequence);
    // In spite of its name, this reading is not about an operation being open: the row
    // "ResetSaves" begins two operations, never ends one, and still expects false.
    EXPECT_EQ(manager.InOperation(), c.modified);
}

// Begin opens an operation (after the redo list was cleared), Redo replays
// one forward, End takes one back, Reset saves: the song is modified whenever
// it stands elsewhere than where it was saved, or can no longer get there.
INSTANTIATE_TEST_SUITE_P(Steps, UndoManagerCounters,
                         ::testing::Values(CounterCase{"Fresh", [](UndoManager&) {}, false, true, 0},
                                           CounterCase{"AnEditUndone",
                                                       [](UndoManager& m) {
                                                           // One step forward and one back ends at step 0,
                                                           // where a fresh manager already counts as saved.
                                                           m.BeginOperation();
                                                           m.EndOperation();
                                                       },
                                                       false, true, 0},
                                           CounterCase{"TwoEditsOneUndone",
                                                       [](UndoManager& m) {
                                                           // Two steps forward and one back leaves the song at
                                                           // step 1, while the saved place is still step 0.
                                                           m.BeginOperation();
                                                           m.BeginOperation();
                                                           m.EndOperation();
                                                       },
                                                       true, true, 0},
                                           CounterCase{"SavedThenUndone",
                                                       [](UndoManager& m) {
                                                           m.BeginOperation();
                                                           // The save moves the reference from step 0 to step
                                                           // 1. Going back to step 0 then counts as a change,
                                                           // although the song began there.
                                                           m.ResetOperation();
                                                           m.EndOperation();
                                                       },
                                                       true, true, 0},
                                           CounterCase{"SavedUndoneRedone",
                                                       [](UndoManager& m) {
                                                           m.BeginOperation();
                                                           m.ResetOperation();
                                                           m.EndOperation();
                                                           // Redo returns to step 1, the saved one, so the song
                                                           // is unmodified again without another save.
                                                           m.RedoOperation();
                                                       },
                                                       false, true, 0},
                                           CounterCase{"SavedUndoneThenANewEdit",
                                                       [](UndoManager& m) {
                                                           m.BeginOperation();
                                                           m.ResetOperation();
                                                           m.EndOperation();
                                                           // The new edit also ends at step 1, the number at
                                                           // which the song was saved, but it is a different
                                                           // edit. Comparing step numbers alone would wrongly
                                                           // report an unmodified song.
                                                           m.BeginOperation();
                                                       },
                                                       true, true, 0},
                                           CounterCase{"SavedUndoneNewEditUndone",
                                                       [](UndoManager& m) {
                                                           m.BeginOperation();
                                                           m.ResetOperation();
                                                           m.EndOperation();
                                                           m.BeginOperation();
                                                           // Back at step 0, the saved state lay on the branch
                                                           // that the new edit replaced. No undo or redo
                                                           // reaches it any more, so the song stays modified.
                                                           m.EndOperation();
                                                       },
                                                       true, true, 0},
                                           CounterCase{"SavedThenEditedAndUndone",
                                                       [](UndoManager& m) {
                                                           m.BeginOperation();
                                                           m.ResetOperation();
                                                           m.BeginOperation();
                                                           // Here the saved step 1 lies below the new edit and
                                                           // is not replaced by it, so undoing from step 2 to
                                                           // step 1 finds it again.
                                                           m.EndOperation();
                                                       },
                                                       false, true, 0},
                                           CounterCase{"ResetSaves",
                                                       [](UndoManager& m) {
                                                           m.BeginOperation();
                                                           m.BeginOperation();
                                                           // Saving at step 2 is enough by itself; nothing has
                                                           // to be undone to become unmodified.
                                                           m.ResetOperation();
                                                       },
                                                       false, true, 0},
                                           CounterCase{"AChangeOutsideTheSteps",
                                                       [](UndoManager& m) {
                                                           m.BeginOperation();
                                                           m.ResetOperation();
                                                           // This change is not a step, so undo cannot take it
                                                           // back. The edit and its undo below return to the
                                                           // saved step, yet the song must still read as
                                                           // modified.
                                                           m.MarkChanged();
                                                           m.BeginOperation();
                                                           m.EndOperation();
                                                       },
                                                       true, true, 0},
                                           CounterCase{"AChangeOutsideTheStepsSaved",
                                                       [](UndoManager& m) {
                                                           m.MarkChanged();
                                                           // A save takes in the change made outside the steps
                                                           // too, and so clears it.
                                                           m.ResetOperation();
                                                       },
                                                       false, true, 0},
                                           CounterCase{"AnOperationWhileRecordingIsOffIsNoStep",
                                                       [](UndoManager& m) {
                                                           m.Enable(false);
                                                           // Begun while recording is off, this must not count
                                                           // as a step: the song reads as unmodified even after
                                                           // recording is on again.
                                                           m.BeginOperation();
                                                           m.Enable(true);
                                                       },
                                                       false, true, 0},
                                           CounterCase{"DisableNests",
                                                       [](UndoManager& m) {
                                                           m.Enable(false);
                                                           m.Enable(false);
                                                           // Two calls to switch off need two to switch on, so
                                                           // after this single one recording is still off.
                                                           m.Enable(true);
                                                       },
                                                       false, false, 0},
                                           CounterCase{"SequenceMovesOn",
                                                       [](UndoManager& m) {
                                                           // The sequence starts at 0 and each call adds one,
                                                           // giving 2, without marking the song as modified.
                                                           m.NextSequence();
                                                           m.NextSequence();
                                                       },
                                                       false, true, 2},
                                           CounterCase{"SequenceSet",
                                                       [](UndoManager& m) {
                                                           m.SetSequence(41);
                                                           // Counting goes on from the value set, 41, and not
                                                           // from the earlier 0, so the result is 42.
                                                           m.NextSequence();
                                                       },
                                                       false, true, 42}),
                         [](const auto& info) { return info.param.name; });

TEST(UndoManager, ReplayingFlagAndDepthReport)
{
    UndoManager manager;
    EXPECT_FALSE(manager.InOperation());
    // Read before it is set, so that the check after SetFlag proves a change and not a default.
    EXPECT_FALSE(manager.GetFlag());
    manager.SetFlag(true);
    EXPECT_TRUE(manager.GetFlag());
    EXPECT_EQ(manager.GetUndo().GetLimit(), 50000);
}

} // namespace
} // namespace qs
