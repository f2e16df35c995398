// The note dialogs as the user sees them: Edit Note, Edit Selected Notes
// and the accidental's dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

#include "qscore/dlg/framework/validatedcombobox.h"
#include "qscore/dlg/notes/accidentdlg.h"
#include "qscore/dlg/notes/editnotedlg.h"
#include "qscore/dlg/notes/editselecteddlg.h"
#include "testsupport/editors/accidentaleditorfixture.h"
#include "testsupport/editors/noteeditorfixture.h"
#include "testsupport/editors/selectednoteseditorfixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

// The titles of a dialog's frames, sorted: only those the dialog names.
QStringList GroupTitles(const QWidget& dialog)
{
    // The titles are sorted so that the result does not depend on the order in which the dialog
    // creates its frames. A frame without a title adds an empty string, which sorts to the front.
    QStringList titles;
    for (const auto* group : dialog.findChildren<QGroupBox*>()) titles << group->title();
    titles.sort();
    return titles;
}

class AccidentalEditorTest : public test::AccidentalEditorFixture {};
class SelectedNotesEditorTest : public test::SelectedNotesEditorFixture {};

TEST_F(AccidentalEditorTest, TheDialogRefusesOffsetsBeyond100)
{
    AccidentArgs args = FillAccidentArgs(*note, context);
    AccidentDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.m_units->text(), "mm");
    // 100.5 is just outside the range and -100 below is exactly on its lower limit, so the limit
    // itself has to be accepted.
    dialog.m_offset->setText("100.5");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts().size(), 1U);
    dialog.m_offset->setText("-100");
    dialog.m_showAccidental->setChecked(false);
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_DOUBLE_EQ(args.offset, -100.0);
    EXPECT_FALSE(args.showAccidental);
}

TEST_F(AccidentalEditorTest, ShowsTheAccidental)
{
    // The record is written by hand, so the picture does not depend on the fixture's note.
    AccidentArgs args{1.5, true, "mm"};
    AccidentDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    dialog.adjustSize();
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_editaccidental").string())));
}

class EditNoteDlgTest : public test::NoteEditorFixture {
protected:
    EditNoteDlgTest()
    {
        args = FillEditNoteArgs(*note, context);
        // One name is added for each MIDI number from 0 to 127, so a drum's position in the list
        // is its MIDI number. The tests rely on this: number 60 selects index 60, and index 36 is
        // "Bass Drum 1".
        for (int i = 0; i < 128; ++i) args.drumList.AddString(i == 36 ? "Bass Drum 1" : "Drum " + std::to_string(i));
    }
    EditNoteArgs args;
};

TEST_F(EditNoteDlgTest, PitchFieldsStayInStep)
{
    EditNoteDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.m_midi->text(), "60");
    EXPECT_EQ(dialog.m_drum->currentIndex(), 60);

    // A MIDI number confirmed with Enter reaches the octave and letter before OK reads them.
    dialog.show();
    dialog.m_midi->setFocus();
    dialog.m_midi->setText("61");
    // Return does two things here: it finishes the edit, which updates the pitch fields, and it
    // confirms the dialog. The update has to come first, or OK would store the old pitch. 61 / 12
    // - 1 gives octave 4, and the remainder 1 is C with accidental 1.
    QTest::keyClick(dialog.m_midi, Qt::Key_Return);
    EXPECT_EQ(dialog.m_octave->currentText(), "4");
    EXPECT_EQ(dialog.m_noteLetter->currentText(), "C");
    EXPECT_TRUE(dialog.m_accidentals[1]->isChecked());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(args.octaveList.selection, "4");
    EXPECT_EQ(args.accidental, 1);

    // Choosing a drum sets the MIDI number and the pitch fields.
    EditNoteDlg again(nullptr, args, ui);
    again.SetupWindow();
    again.m_drumHead->click();
    // This dialog is never shown, so isVisible would be false for each field. isVisibleTo tells
    // whether the field would appear if the dialog did.
    EXPECT_FALSE(again.m_midi->isVisibleTo(&again));
    EXPECT_TRUE(again.m_drum->isVisibleTo(&again));
    again.m_drum->setCurrentIndex(36);
    // setCurrentIndex does not send activated, which Qt reserves for a choice made by the user, so
    // the test sends it itself. 36 / 12 - 1 = 2 with remainder 0 gives C in octave 2.
    emit again.m_drum->activated(36);
    EXPECT_EQ(again.m_midi->text(), "36");
    EXPECT_EQ(again.m_octave->currentText(), "2");
    EXPECT_EQ(again.m_noteLetter->currentText(), "C");
}

TEST_F(EditNoteDlgTest, OkChecksEveryFieldAlsoWhenConfirmedWithEnter)
{
    EditNoteDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    dialog.show();
    // The bad value is in a field that does not have the focus, so checking only the field where
    // Enter is pressed would miss it.
    dialog.m_xOffset->setText("150");
    dialog.m_velocity->setFocus();
    dialog.m_velocity->setText("99");
    QTest::keyClick(dialog.m_velocity, Qt::Key_Return);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The velocity 99 is valid in itself but must not be stored, because a refused OK leaves the
    // record as it was.
    EXPECT_EQ(args.velocity, initialVelocity);
    ASSERT_FALSE(ui.Texts().empty());

    // An empty velocity is refused as well.
    dialog.m_xOffset->setText("0.1");
    dialog.m_velocity->clear();
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts().back(), "This field needs a value.");
    dialog.m_velocity->setText("99");
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.velocity, 99);
    EXPECT_DOUBLE_EQ(args.xOffset, 0.1);
}

TEST_F(EditNoteDlgTest, VelocityAndMidiTakeDigitsOnlyAndTheDurationIsCheckedOnLeaving)
{
    EditNoteDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    // Typing "+5-" must leave only the 5, since signs have no place in these two fields.
    for (QLineEdit* field : {dialog.m_velocity, dialog.m_midi}) {
        field->clear();
        QTest::keyClicks(field, "+5-");
        EXPECT_EQ(field->text(), "5");
    }

    // Leaving a field is noticed through focus changes, and these need an active window, so the
    // test stops if the dialog cannot be activated.
    ASSERT_TRUE(test::ShowActive(dialog));
    dialog.m_duration->setFocus();
    dialog.m_duration->setEditText("99999");
    QTest::keyClick(dialog.m_duration, Qt::Key_Tab);
    ASSERT_EQ(ui.Texts().size(), 1U);
    EXPECT_NE(ui.Texts()[0].find("value must be in range 0 to 3840"), std::string::npos);
    // The focus is checked only after pending events have been handled, so that a return to the
    // refused field which is still queued can take place.
    QApplication::processEvents();
    EXPECT_TRUE(dialog.m_duration->hasFocus());
}

TEST_F(EditNoteDlgTest, ShowsTheNote)
{
    args.xOffset = 0.1;
    EditNoteDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    // The offset 0.1 must be shown in short form, without trailing zeros or the digits of its
    // binary rounding.
    EXPECT_EQ(dialog.m_xOffset->text(), "0.1");
    EXPECT_FALSE(dialog.m_detachBeam->isEnabled());
    EXPECT_EQ(GroupTitles(dialog), (QStringList{"", "", "Accidental", "Adjustments", "Pitch"}));
    dialog.adjustSize();
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_editnote").string())));
}

TEST_F(SelectedNotesEditorTest, TheDialogKeepsPitchFieldsInStep)
{
    EditSelectedArgs args = Built();
    EditSelectedDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    ASSERT_TRUE(test::ShowActive(dialog));
    // "+1" in Octave beside "+0" in Note is a change of twelve semitones.
    dialog.m_noteLetter->setEditText("+0");
    dialog.m_octave->setFocus();
    dialog.m_octave->setEditText("+1");
    // Tab takes the focus out of the Octave box, and that is when the MIDI box is brought up to
    // date: 1 * 12 + 0 = "+12". The accidental buttons are disabled while the pitch is a relative
    // change.
    QTest::keyClick(dialog.m_octave, Qt::Key_Tab);
    EXPECT_EQ(dialog.m_midi->currentText(), "+12");
    EXPECT_FALSE(dialog.m_accidentals[0]->isEnabled());

    // A MIDI number spells the pitch in the Octave and Note boxes.
    dialog.m_midi->setFocus();
    dialog.m_midi->setEditText("61");
    // Moving the focus away makes the MIDI box pass on its number. 61 is a fixed pitch and not a
    // change, so the accidental buttons can be used again.
    dialog.m_velocity->setFocus();
    EXPECT_EQ(dialog.m_octave->currentText(), "4");
    EXPECT_EQ(dialog.m_noteLetter->currentText(), "C");
    EXPECT_TRUE(dialog.m_accidentals[1]->isChecked());
    EXPECT_TRUE(dialog.m_accidentals[1]->isEnabled());

    // The Drum box follows Drum Head, indeterminate included.
    EXPECT_FALSE(dialog.m_drum->isEnabled());
    // A three-state box steps from unchecked to partially checked, then checked, then back to
    // unchecked. One click therefore reaches the middle state, and two more return to the start.
    dialog.m_drumHead->click();
    ASSERT_EQ(dialog.m_drumHead->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(dialog.m_drum->isEnabled());
    dialog.m_drumHead->click();
    dialog.m_drumHead->click();
    ASSERT_EQ(dialog.m_drumHead->checkState(), Qt::Unchecked);
    EXPECT_FALSE(dialog.m_drum->isEnabled());
}

// "[multiple]" beside a change becomes "+0" when Octave or Note is left,
// whichever holds the change and whichever is left, changed or not.
TEST_F(SelectedNotesEditorTest, MultipleBesideAChangeBecomesPlusZeroOnLeaving)
{
    // A row gives the texts of both boxes, which of them is left, and the three texts expected
    // afterwards. leaveOctave true moves the focus out of Octave, false out of Note.
    struct Case {
        const char* octave;
        const char* note;
        bool leaveOctave;
        const char* octaveAfter;
        const char* noteAfter;
        const char* midi;
    };
    // The MIDI text is octave * 12 + note, so "-2" and "+5" give -24 + 5 = "-19". The last row has
    // no change in either box, so "[multiple]" has to stay in all three.
    const std::vector<Case> cases{
        {"+1", "[multiple]", true, "+1", "+0", "+12"},
        {"+1", "[multiple]", false, "+1", "+0", "+12"},
        {"[multiple]", "-3", true, "+0", "-3", "-3"},
        {"[multiple]", "+2", false, "+0", "+2", "+2"},
        {"-2", "+5", true, "-2", "+5", "-19"},
        {"[multiple]", "[multiple]", false, "[multiple]", "[multiple]", "[multiple]"},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh record and dialog, so nothing from the row before can affect it.
        EditSelectedArgs args = Built();
        EditSelectedDlg dialog(nullptr, args, ui);
        dialog.SetupWindow();
        ASSERT_TRUE(test::ShowActive(dialog));
        dialog.m_octave->setEditText(c.octave);
        dialog.m_noteLetter->setEditText(c.note);
        ValidatedComboBox* left = c.leaveOctave ? dialog.m_octave : dialog.m_noteLetter;
        left->setFocus();
        QTest::keyClick(left, Qt::Key_Tab);
        // The two starting texts are added to the failure message to show which row went wrong.
        EXPECT_EQ(dialog.m_octave->currentText(), c.octaveAfter) << c.octave << " " << c.note;
        EXPECT_EQ(dialog.m_noteLetter->currentText(), c.noteAfter) << c.octave << " " << c.note;
        EXPECT_EQ(dialog.m_midi->currentText(), c.midi) << c.octave << " " << c.note;
    }
}

TEST_F(SelectedNotesEditorTest, TheBeatBoxTakesPositionsAndChangesOnly)
{
    EditSelectedArgs args = Built();
    EditSelectedDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    // These are the three accepted forms: a change with a sign, a fixed position, and the text
    // that stands for differing values.
    for (const char* text : {"+1:0:0", "2:1:0", "[multiple]"}) {
        dialog.m_beat->setEditText(text);
        EXPECT_TRUE(dialog.TryOk()) << text;
    }
    // A position has three parts, so one with four is refused just like text that is no position.
    for (const char* text : {"1:2:3:4", "abc"}) {
        dialog.m_beat->setEditText(text);
        EXPECT_FALSE(dialog.TryOk()) << text;
    }
}

TEST_F(SelectedNotesEditorTest, AnUnfinishedBeatIsRefusedWhenTheBoxIsLeft)
{
    EditSelectedArgs args = Built();
    EditSelectedDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    ASSERT_TRUE(test::ShowActive(dialog));
    dialog.m_beat->setFocus();
    // A lone "+" is how a change such as "+1:0:0" begins, but it is not a value yet, so it is
    // refused when the box is left.
    dialog.m_beat->setEditText("+");
    QTest::keyClick(dialog.m_beat, Qt::Key_Tab);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Invalid beat value"});
    QApplication::processEvents();
    EXPECT_TRUE(dialog.m_beat->hasFocus());
}

TEST_F(SelectedNotesEditorTest, ShowsTheSelection)
{
    EditSelectedArgs args = Built();
    EditSelectedDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    // Two frames have no title and appear as the empty strings at the front of the sorted list.
    EXPECT_EQ(GroupTitles(dialog), (QStringList{"", "", "Offsets", "Pitch"}));
    dialog.adjustSize();
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_editselected").string())));
}

} // namespace
} // namespace qs::dlg
