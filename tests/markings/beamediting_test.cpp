/*
 * Checks that a beam joins the selection once one of its notes is selected, and counts as wholly
 * selected when all of them are.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/markings/beam.h"
#include "qscore/objects/selectfilter.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/songfixture.h"

namespace qs::test {
namespace {

using BeamEditing = SongFixture;

TEST_F(BeamEditing, ABeamFollowsAnyNoteIntoTheSelectionAndIsWhollySelectedWithAll)
{
    const auto beam = AddBeam(
        {AddNote({.tick = 0, .pitch = 30, .duration = 120}), AddNote({.tick = 240, .pitch = 30, .duration = 120})}, 1);
    const auto notes = beam->GetNotes();
    // The low tick is above the high one, so no tick fits the filter and the beam's own notes must
    // decide.
    const SelectFilter nothing{.lowTick = 1, .highTick = 0};
    auto& selection = song->GetSelectList();
    beam->SelectSpecial(nothing);
    EXPECT_FALSE(selection.IsSelected(static_cast<const ISelectable*>(beam.get())));
    selection.AddObject(std::dynamic_pointer_cast<ISelectable>(notes.front()));
    beam->SelectSpecial(nothing);
    EXPECT_TRUE(selection.IsSelected(static_cast<const ISelectable*>(beam.get())));
    // One selected note out of two brings the beam in but does not make it whole.
    EXPECT_FALSE(beam->CheckIfAllNotesSelected(false));
    beam->SelectAttachedNotes();
    EXPECT_TRUE(beam->CheckIfAllNotesSelected(false));
}

} // namespace
} // namespace qs::test
