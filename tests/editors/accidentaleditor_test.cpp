/*
 * Edits a note's accidental through EditWith, whose callback plays the user by changing the
 * record, and then reads the result back through the note's view. The note holds its offset as a
 * whole number while the record shows it in the active units, so a value passes through a
 * conversion in each direction. The cases cover what that rounding does, and what a cancelled
 * dialog or a locked track leaves alone.
 */
#include <gtest/gtest.h>

#include "qscore/context/ipagegeometry.h"
#include "qscore/editors/notes/accidentaleditor.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/iundo.h"
#include "testsupport/editors/accidentaleditorfixture.h"
#include "testsupport/kitviews.h"

namespace qs::dlg {
namespace {

class AccidentalEditorTest : public test::AccidentalEditorFixture {};

TEST_F(AccidentalEditorTest, StoresTheOffsetTruncatedInOneUndoStep)
{
    ASSERT_TRUE(EditWith([](AccidentArgs& args) {
        EXPECT_EQ(args.units, "mm");
        args.offset = -1.7;
        args.showAccidental = false;
    }));
    EXPECT_EQ(test::NoteView(note).GetAccidentalOffset(), -5); // -5.1 toward zero
    EXPECT_FALSE(test::NoteView(note).GetShowAccidental());
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Accidental");
    song->Undo();
    EXPECT_EQ(test::NoteView(note).GetAccidentalOffset(), 0);
    EXPECT_TRUE(test::NoteView(note).GetShowAccidental());
}

TEST_F(AccidentalEditorTest, AnOffsetLeftAsShownIsNotWrittenBack)
{
    // Shown as 1 / 1.27, which times 1.27 truncates to 0: written back, the sign would move.
    context.PageGeometry().SetActiveUnitsToQsUnits(1.27);
    ASSERT_TRUE(EditWith([](AccidentArgs& args) { args.offset = 1.0; }));
    ASSERT_EQ(test::NoteView(note).GetAccidentalOffset(), 1);
    // Only the other field changes, so the stored 1 must survive although its shown value would
    // convert back to 0.
    ASSERT_TRUE(EditWith([](AccidentArgs& args) { args.showAccidental = false; }));
    EXPECT_EQ(test::NoteView(note).GetAccidentalOffset(), 1);
    EXPECT_FALSE(test::NoteView(note).GetShowAccidental());
}

TEST_F(AccidentalEditorTest, ALockedTrackKeepsTheOffsetAndCancelChangesNothing)
{
    EXPECT_FALSE(EditWith([](AccidentArgs& args) { args.offset = 10; }, platform::Answer::Cancel));
    EXPECT_EQ(test::NoteView(note).GetAccidentalOffset(), 0);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), 0);

    track->SetEditable(false);
    // The edit still counts as accepted on a locked track; only the offset is held back.
    EXPECT_TRUE(EditWith([](AccidentArgs& args) { args.offset = 10; }));
    EXPECT_EQ(test::NoteView(note).GetAccidentalOffset(), 0);
}

} // namespace
} // namespace qs::dlg
