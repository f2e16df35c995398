// The Select dialog as the user drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

#include "qscore/dlg/framework/validatedcombobox.h"
#include "qscore/dlg/select/selectdlg.h"
#include "qscore/editors/framework/songcombolists.h"
#include "testsupport/editors/selectfixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

// The dialog's pitch fields, driven as a user drives them.
class SelectDlgTest : public test::SelectFixture {
protected:
    // The dialog works on args, so OK writes the fields into the record the tests read afterwards.
    // Boxes and buttons are found by type and place in the widget tree, not by name, so moving or
    // adding one can break the lookups below.
    SelectDlgTest() : args(Args()), dialog(nullptr, args, ui)
    {
        dialog.SetupWindow();
        const auto boxes = dialog.findChildren<QComboBox*>();
        // Octave, pitch, MIDI value of each pitch, then tracks, staves, duration and patch.
        const auto groups = dialog.findChildren<ValidatedComboBox*>();
        // These positions hold only while the two MIDI value boxes are the first ValidatedComboBox
        // children found; one placed ahead of them would shift both.
        lowMidi = groups.at(0);
        highMidi = groups.at(1);
        for (QComboBox* box : boxes) {
            // A box belongs to a pitch when it shares a parent with that pitch's MIDI value box.
            // The MIDI box turns up in this list too, being a QComboBox itself, and is left out so
            // that index 0 is the octave and index 1 the letter.
            if (box->parentWidget() == lowMidi->parentWidget() && box != lowMidi) lowBoxes.push_back(box);
            if (box->parentWidget() == highMidi->parentWidget() && box != highMidi) highBoxes.push_back(box);
        }
        // The radio buttons sit one widget deeper than the boxes, hence the grandparent. Any
        // button not under the low pitch lands in highButtons.
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
            (button->parentWidget()->parentWidget() == lowMidi->parentWidget() ? lowButtons : highButtons)
                .push_back(button);
        }
    }

    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand. A missing entry gives index -1; the assertion then ends this helper alone, and the
    // calling test runs on with a recorded failure.
    static void Choose(QComboBox* box, const std::string& text)
    {
        const int index = box->findText(QString::fromStdString(text));
        ASSERT_GE(index, 0) << text;
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Leaves the focus in the box, as if the user were still typing. The window has to be active
    // first, because a widget holds the keyboard focus only in an active window.
    void Type(QComboBox* box, const std::string& text)
    {
        ASSERT_TRUE(test::ShowActive(dialog));
        box->setFocus();
        box->setEditText(QString::fromStdString(text));
    }

    // Tab moves the focus on, which ends the edit; setEditText by itself does not.
    void TypeAndLeave(QComboBox* box, const std::string& text)
    {
        Type(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    static std::vector<bool> Checked(const std::vector<QRadioButton*>& buttons)
    {
        std::vector<bool> checked;
        for (const auto* button : buttons) checked.push_back(button->isChecked());
        return checked;
    }

    // Declared ahead of dialog because members are built in this order and the dialog's
    // constructor takes args.
    SelectArgs args;
    SelectDlg dialog;
    ValidatedComboBox* lowMidi{nullptr};
    ValidatedComboBox* highMidi{nullptr};
    std::vector<QComboBox*> lowBoxes;  // octave, pitch
    std::vector<QComboBox*> highBoxes; // octave, pitch
    std::vector<QRadioButton*> lowButtons;
    std::vector<QRadioButton*> highButtons;
};

TEST_F(SelectDlgTest, OctaveLetterAndAccidentalShowTheirMidiValue)
{
    ASSERT_EQ(lowBoxes.size(), 2U);
    ASSERT_EQ(lowButtons.size(), 5U);
    // Everything on "[all]": the letter and accidentals wait for an octave.
    EXPECT_FALSE(lowBoxes[1]->isEnabled());
    EXPECT_FALSE(lowButtons[kNat]->isEnabled());
    EXPECT_EQ(lowMidi->currentText(), kAllEntry);
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_select").string())));

    Choose(lowBoxes[0], "5");
    EXPECT_TRUE(lowBoxes[1]->isEnabled());
    EXPECT_EQ(lowMidi->currentText(), kAllEntry);
    Choose(lowBoxes[1], "C");
    lowButtons[kNat]->click();
    // Octave 5 with C gives 5 * 12 + 0 = 60; Sh adds one for 61, and DblFl takes two off for 58.
    EXPECT_EQ(lowMidi->currentText(), "60");
    lowButtons[kSh]->click();
    EXPECT_EQ(lowMidi->currentText(), "61");
    lowButtons[kDblFl]->click();
    EXPECT_EQ(lowMidi->currentText(), "58");
    Choose(lowBoxes[1], kAllEntry);
    EXPECT_EQ(lowMidi->currentText(), kAllEntry);
    EXPECT_EQ(highMidi->currentText(), kAllEntry); // the other pitch is left alone
    Choose(lowBoxes[1], "G");
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_select_pitch").string())));
}

TEST_F(SelectDlgTest, ATypedMidiValueSetsOctaveLetterAndAccidental)
{
    TypeAndLeave(highMidi, "64");
    EXPECT_EQ(highBoxes[0]->currentText(), "5");
    EXPECT_EQ(highBoxes[1]->currentText(), "E");
    // 64 is 5 * 12 + 4, an E without accidental, which shows as no button ticked, not as Nat
    // ticked.
    EXPECT_EQ(Checked(highButtons), std::vector<bool>(5, false));
    EXPECT_TRUE(highButtons[kNat]->isEnabled());
    TypeAndLeave(highMidi, "61");
    EXPECT_EQ(highBoxes[1]->currentText(), "C");
    // 61 is 5 * 12 + 1, spelled as a raised C and not as a lowered D.
    EXPECT_EQ(Checked(highButtons), (std::vector<bool>{false, true, false, false, false}));
    // A change keeps the octave, whose list has no signed entry.
    TypeAndLeave(highMidi, "+5");
    EXPECT_EQ(highBoxes[0]->currentText(), "5");
    EXPECT_EQ(highBoxes[1]->currentText(), "C");
    EXPECT_EQ(Checked(highButtons), std::vector<bool>(5, false));
    Choose(highMidi, kAllEntry);
    EXPECT_EQ(highBoxes[0]->currentText(), kAllEntry);
    EXPECT_FALSE(highBoxes[1]->isEnabled());
    EXPECT_EQ(lowBoxes[0]->currentText(), kAllEntry);
}

TEST_F(SelectDlgTest, LeavingAMidiValueBoxForAnotherFieldOrForOkBringsItsPitchIntoStep)
{
    TypeAndLeave(lowMidi, "64");
    EXPECT_EQ(lowBoxes[0]->currentText(), "5");
    EXPECT_EQ(lowBoxes[1]->currentText(), "E");
    // Leaving the octave box now keeps the value typed.
    lowBoxes[0]->setFocus();
    QTest::keyClick(lowBoxes[0], Qt::Key_Tab);
    EXPECT_EQ(lowMidi->currentText(), "64");

    // A value out of range is refused as the box is left, and the box keeps the focus.
    TypeAndLeave(highMidi, "129");
    ASSERT_EQ(ui.Texts().size(), 1U);
    EXPECT_NE(ui.Texts()[0].find("value must be selected from dropdown"), std::string::npos);
    QApplication::processEvents();
    EXPECT_TRUE(highMidi->hasFocus());
    EXPECT_EQ(highBoxes[0]->currentText(), kAllEntry);

    // Clicking OK takes the focus from the box first.
    Type(highMidi, "71");
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // The dialog was shown, not run modally, so the outcome is read from result(). 71 is 5 * 12 +
    // 11, hence octave 5 and B below.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(args.lowOctave.GetSelection(), "5");
    EXPECT_EQ(args.lowPitch.GetSelection(), "E");
    EXPECT_EQ(args.highOctave.GetSelection(), "5");
    EXPECT_EQ(args.highPitch.GetSelection(), "B");
    EXPECT_EQ(ui.Texts().size(), 1U);
}

TEST_F(SelectDlgTest, AMidiValueOutOfRangeOrABadBeatCannotBeConfirmed)
{
    // Set without a Tab, the text skips the check made on leaving the box, so the refusal has to
    // come from TryOk.
    highMidi->setEditText("129");
    EXPECT_FALSE(dialog.TryOk());
    ASSERT_EQ(ui.Texts().size(), 1U);
    EXPECT_NE(ui.Texts()[0].find("value must be selected from dropdown"), std::string::npos);
    // Back to a valid entry, or 129 would still be refused and the beat could not be tested alone.
    highMidi->setEditText(kAllEntry);
    // The low beat must stay the first QLineEdit found, and the search also sees the line edits
    // inside editable combo boxes.
    auto* lowBeat = dialog.findChildren<QLineEdit*>().at(0);
    lowBeat->setText("12:");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts().back(), "Invalid low beat value");
    lowBeat->setText("12:3:240");
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.lowBeat, "12:3:240");
    EXPECT_EQ(args.highMidiValue.GetSelection(), kAllEntry);
}

// Opened again, the dialog shows no pitch of the last run: every box on
// "[all]", the letters and accidentals waiting for an octave, Nat ticked;
// "Add to existing selection" stays as it was left.
TEST_F(SelectDlgTest, ReopensOnAllWithNatAndTheAddingLeftAsItWas)
{
    Choose(lowBoxes[0], "5");
    Choose(lowBoxes[1], "D");
    lowButtons[kFl]->click();
    TypeAndLeave(highMidi, "64");
    auto* adding = dialog.findChild<QCheckBox*>();
    ASSERT_NE(adding, nullptr);
    adding->setChecked(true);
    // D lowered by one is 5 * 12 + 2 - 1 = 61, which proves the first run held a pitch that could
    // have been carried over.
    ASSERT_EQ(lowMidi->currentText(), "61");
    ASSERT_TRUE(dialog.TryOk());

    SelectArgs kept = MakeSelectArgs(KeptSelectFilter(args), *song, context);
    SelectDlg again(nullptr, kept, ui);
    again.SetupWindow();
    for (QComboBox* box : again.findChildren<QComboBox*>()) EXPECT_EQ(box->currentText().toStdString(), kAllEntry);
    const auto buttons = again.findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 10);
    for (int i = 0; i < buttons.size(); ++i) {
        // The ten buttons are two groups of five, so i % 5 is the place within a group and kNat
        // matches one button in each.
        EXPECT_EQ(buttons[i]->isChecked(), i % 5 == kNat) << i;
        EXPECT_FALSE(buttons[i]->isEnabled()) << i;
    }
    EXPECT_TRUE(again.findChild<QCheckBox*>()->isChecked());
}

} // namespace
} // namespace qs::dlg
