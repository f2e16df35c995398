/*
 * Covers editing a note's accidental, both through the editor with a scripted answer and through
 * the dialog itself. The editor tests go through EditWith, which plays the user by changing the
 * record the dialog would show; the results are then read from the note and the undo history. The
 * dialog tests build AccidentDlg directly and work its widgets.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "qscore/dlg/accidentaleditor.h"
#include "qscore/dlg/accidentdlg.h"
#include "qscore/dlg/transferrequest.h"
#include "qscore/song/iundo.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

class AccidentalEditorTest : public ::testing::Test, public test::SongKit {
protected:
    AccidentalEditorTest()
    {
        ShowSong();
        track = AddTrack("Piano");
        stave = AddStave("Melody", 0, ClefType::Treble);
        note = AddNote({.tick = 0, .pitch = 35, .stave = stave, .track = track, .accidental = SharpOrFlat::Sharp});
        // One displayed millimetre stands for 3 internal units, so an offset typed in mm is
        // multiplied by 3 when stored.
        context.SetActiveUnitsToQsUnits(3.0);
        context.SetActiveUnitName("mm");
        // Empties the undo history after the setup, so the captions and counts the tests read come
        // from the edit alone.
        undoManager.GetUndo().Clear();
    }

    bool EditWith(const std::function<void(AccidentArgs&)>& change, platform::Answer answer = platform::Answer::Ok)
    {
        // The handler captures change and answer by reference, and both end with this call, so a
        // test must not open another dialog on ui without setting a new handler.
        ui.SetDialogHandler([&](int id, std::any& record) {
            EXPECT_EQ(id, kAccidentDialogId);
            auto* request = RequestOf<AccidentArgs>(record);
            // A record of the wrong type is answered with Cancel, so Edit's result shows the
            // mismatch instead of the test crashing.
            if (request == nullptr) return platform::Answer::Cancel;
            // The change is made even when the answer is Cancel, which lets the cancel test show
            // that an altered record is discarded.
            change(*request->record);
            return answer;
        });
        return AccidentalEditor(EditorContext{&ui, &context, &notifier}).Edit(note);
    }

    test::ScriptedUserInteraction ui;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Note> note;
};

TEST_F(AccidentalEditorTest, StoresTheOffsetTruncatedInOneUndoStep)
{
    ASSERT_TRUE(EditWith([](AccidentArgs& args) {
        EXPECT_EQ(args.units, "mm");
        args.offset = -1.7;
        args.showAccidental = false;
    }));
    // -1.7 * 3 = -5.1; rounding down would have given -6.
    EXPECT_EQ(note->GetAccidentalOffset(), -5); // -5.1 toward zero
    EXPECT_FALSE(note->GetShowAccidental());
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Accidental");
    // A single undo has to bring back both the offset and the visibility.
    song->Undo();
    EXPECT_EQ(note->GetAccidentalOffset(), 0);
    EXPECT_TRUE(note->GetShowAccidental());
}

TEST_F(AccidentalEditorTest, AnOffsetLeftAsShownIsNotWrittenBack)
{
    // Shown as 1 / 1.27, which times 1.27 truncates to 0: written back, the sign would move.
    context.SetActiveUnitsToQsUnits(1.27);
    // Stores 1.0 * 1.27 = 1.27, truncated to 1, as the starting point for the second edit.
    ASSERT_TRUE(EditWith([](AccidentArgs& args) { args.offset = 1.0; }));
    ASSERT_EQ(note->GetAccidentalOffset(), 1);
    // Only the check box value changes here, so the offset comes back exactly as it was shown.
    ASSERT_TRUE(EditWith([](AccidentArgs& args) { args.showAccidental = false; }));
    EXPECT_EQ(note->GetAccidentalOffset(), 1);
    EXPECT_FALSE(note->GetShowAccidental());
}

TEST_F(AccidentalEditorTest, ALockedTrackKeepsTheOffsetAndCancelChangesNothing)
{
    EXPECT_FALSE(EditWith([](AccidentArgs& args) { args.offset = 10; }, platform::Answer::Cancel));
    EXPECT_EQ(note->GetAccidentalOffset(), 0);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), 0);

    track->SetEditable(false);
    // The edit still reports success on a locked track, although the offset of 10 is not stored.
    EXPECT_TRUE(EditWith([](AccidentArgs& args) { args.offset = 10; }));
    EXPECT_EQ(note->GetAccidentalOffset(), 0);
}

TEST_F(AccidentalEditorTest, TheDialogRefusesOffsetsBeyond100)
{
    AccidentArgs args = FillAccidentArgs(*note, context);
    AccidentDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.m_units->text(), "mm");
    // Just over the limit: TryOk fails and exactly one message is shown.
    dialog.m_offset->setText("100.5");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts().size(), 1U);
    // The limit itself is accepted, and so are negative offsets down to it.
    dialog.m_offset->setText("-100");
    dialog.m_showAccidental->setChecked(false);
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_DOUBLE_EQ(args.offset, -100.0);
    EXPECT_FALSE(args.showAccidental);
}

TEST_F(AccidentalEditorTest, ShowsTheAccidental)
{
    AccidentArgs args{1.5, true, "mm"};
    AccidentDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    dialog.adjustSize();
    // A picture that cannot be written fails this test.
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_editaccidental").string())));
}

} // namespace
} // namespace qs::dlg
