// The Edit and Tools menus' dialogs, the clef's and Auto Layout's as the user
// sees them: each shows its record and reads the user's changes back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <string>
#include <vector>

#include "dlg/rejectnextdialog.h"
#include "platform/qt/qtuserinteraction.h"
#include "qscore/base/names/keysignames.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/dlg/autolayout/autolayoutdlg.h"
#include "qscore/dlg/autolayout/processdlg.h"
#include "qscore/dlg/edit/compressdlg.h"
#include "qscore/dlg/edit/quantisedlg.h"
#include "qscore/dlg/edit/regionlengthdlg.h"
#include "qscore/dlg/edit/shiftdlg.h"
#include "qscore/dlg/edit/transposedlg.h"
#include "qscore/dlg/markings/clefdlg.h"
#include "qscore/dlg/registerdialogs.h"
#include "qscore/editors/edit/quantisecommand.h"
#include "qscore/editors/edit/transposecommand.h"
#include "qscore/editors/framework/transferrequest.h"
#include "testsupport/scripteduserinteraction.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

using test::ShownPicture;

// The result of save is dropped, so a picture that cannot be written does not fail the test that
// asked for it.
void SavePicture(QWidget& dialog, const std::string& name)
{
    dialog.grab().save(QString::fromStdString(ShownPicture(name).string()));
}

// Looks a radio button up by its object name, which must match exactly, ampersand included, as in
// "&Mild". It returns null when there is no such button, and the tests use the result unchecked,
// so renaming a button crashes them rather than failing an expectation.
QRadioButton* Button(QWidget& dialog, const char* name) { return dialog.findChild<QRadioButton*>(name); }

class EditDialogsTest : public ::testing::Test {
protected:
    test::ScriptedUserInteraction ui;
};

TEST_F(EditDialogsTest, QuantiseShowsTheNoteValuesAndReadsBackEveryField)
{
    QuantiseArgs args;
    for (const char* name : {"Quaver", "Crotchet", "Minim"}) args.quantiseValue.AddString(name);
    QuantiseDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.windowTitle(), "Quantise");
    auto* value = dialog.findChild<QComboBox*>("quantiseValue");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->count(), 3);
    // A default QuantiseArgs selects this button, so the check covers the record's default as well
    // as its display.
    EXPECT_TRUE(Button(dialog, "Leave alone")->isChecked());
    SavePicture(dialog, "dialog_quantise");

    value->setCurrentIndex(1);
    Button(dialog, "Use quantise value")->setChecked(true);
    // With no name given, findChild returns the first check box it comes to. Adding another one to
    // the dialog could make this line tick the wrong box.
    dialog.findChild<QCheckBox*>()->setChecked(true);
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.quantiseValue.GetSelection(), "Crotchet");
    // "Use quantise value" is stored as 2.
    EXPECT_EQ(args.noteLengths, 2);
    EXPECT_TRUE(args.adjustPosition);
}

// Choosing a key sets the semitones from the current key; typing semitones
// shows the key they lead to, spelt as Sharp or Flat says.
TEST_F(EditDialogsTest, TransposeKeepsTheKeyAndTheSemitonesInStep)
{
    // The current key is C major throughout, so every semitone count below is measured from C.
    TransposeArgs args = MakeTransposeArgs(KeySigType::CMajor, false);
    TransposeDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* key = dialog.findChild<QComboBox*>("keySignature");
    auto* semitones = dialog.findChild<QLineEdit*>("semitones");
    ASSERT_NE(key, nullptr);
    ASSERT_NE(semitones, nullptr);
    EXPECT_EQ(dialog.CurrentKeyLabel()->text().toStdString(), KeySigNameFromType(KeySigType::CMajor));
    EXPECT_EQ(key->currentIndex(), 0);
    EXPECT_EQ(key->count(), 16);
    SavePicture(dialog, "dialog_transpose");

    key->setCurrentIndex(1);
    // Five semitones down from C is G, whose major key has one sharp, so the count shows 1 and the
    // dialog picks Sharp by itself.
    EXPECT_EQ(semitones->text(), "-5");
    EXPECT_EQ(dialog.AccidentalCountLabel()->text(), "1");
    EXPECT_TRUE(Button(dialog, "Sharp")->isChecked());

    key->setCurrentIndex(9);
    // Two semitones down from C is B flat, with two flats, and the choice moves to Flat. The next
    // step relies on that.
    EXPECT_EQ(semitones->text(), "-2");
    EXPECT_EQ(dialog.AccidentalCountLabel()->text(), "2");
    EXPECT_TRUE(Button(dialog, "Flat")->isChecked());

    semitones->setText("6");
    // QLineEdit::setText does not emit editingFinished, so the test emits it as leaving the field
    // would. Without it the key list would not follow the typed number.
    emit semitones->editingFinished();
    // Six semitones up from C can be spelt as G flat or F sharp. Flat is still chosen from the
    // step before, so G flat is shown.
    EXPECT_EQ(key->currentText().toStdString(), KeySigNameFromType(KeySigType::GFlatMajor));
    // click() acts as the user's click and emits clicked, which setChecked does not. The six
    // semitones stay and just the spelling changes, to F sharp major with its six sharps.
    Button(dialog, "Sharp")->click();
    EXPECT_EQ(key->currentText().toStdString(), KeySigNameFromType(KeySigType::FSharpMajor));
    EXPECT_EQ(dialog.AccidentalCountLabel()->text(), "6");

    semitones->setText("lots");
    emit semitones->editingFinished();
    // Text that is not a number leaves the chosen key as it was.
    EXPECT_EQ(key->currentText().toStdString(), KeySigNameFromType(KeySigType::FSharpMajor));

    // No major key on D is spelt with flats: the list names none, and Flat stays chosen.
    Button(dialog, "Flat")->click();
    // C up two semitones is D.
    semitones->setText("2");
    emit semitones->editingFinished();
    EXPECT_EQ(key->currentText(), "[unknown]");
    // With no key to show, the accidental count is blank rather than 0.
    EXPECT_EQ(dialog.AccidentalCountLabel()->text(), "");
    EXPECT_TRUE(Button(dialog, "Flat")->isChecked());

    Button(dialog, "Scalar/Diatonic")->setChecked(true);
    // In this mode the same field counts scale steps instead of semitones, so its label changes
    // and the key list, which depends on semitones, is disabled.
    EXPECT_EQ(dialog.SemitonesLabel()->text(), "Steps");
    EXPECT_FALSE(key->isEnabled());
    semitones->setText("3");
    dialog.findChild<QLineEdit*>("octaves")->setText("-1");
    EXPECT_TRUE(dialog.TryOk());
    // Both numbers are stored as the text that was typed, not as integers.
    EXPECT_EQ(args.semitones, "3");
    EXPECT_EQ(args.octaves, "-1");
    // "Scalar/Diatonic" is stored as 1.
    EXPECT_EQ(args.scaleType, 1);
}

TEST_F(EditDialogsTest, TheSmallEditDialogsShowAndReadBackTheirFields)
{
    // The first value is the bars and the second the beats, as the checks below show.
    ShiftArgs shift{"2", "-1"};
    ShiftDlg shiftDialog(nullptr, shift, ui);
    shiftDialog.SetupWindow();
    EXPECT_EQ(shiftDialog.findChild<QLineEdit*>("bars")->text(), "2");
    SavePicture(shiftDialog, "dialog_shift");
    shiftDialog.findChild<QLineEdit*>("beats")->setText("3");
    EXPECT_TRUE(shiftDialog.TryOk());
    EXPECT_EQ(shift.beats, "3");

    RegionLengthArgs region;
    // The caption is passed in, because one dialog class serves both inserting and deleting a
    // region.
    RegionLengthDlg regionDialog(nullptr, region, ui, "Delete");
    regionDialog.SetupWindow();
    EXPECT_EQ(regionDialog.windowTitle(), "Delete");
    // A default record selects the current stave; "All Staves" is stored as 1 further down.
    EXPECT_TRUE(Button(regionDialog, "Current Stave")->isChecked());
    SavePicture(regionDialog, "dialog_deleteregion");
    regionDialog.findChild<QLineEdit*>("length")->setText("1:2");
    // Radio buttons in one group exclude each other, so checking this one also clears "Current
    // Stave".
    Button(regionDialog, "All Staves")->setChecked(true);
    EXPECT_TRUE(regionDialog.TryOk());
    EXPECT_EQ(region.length, "1:2");
    EXPECT_EQ(region.staves, 1);

    data::CompressArgs compress;
    CompressDlg compressDialog(nullptr, compress, ui);
    compressDialog.SetupWindow();
    EXPECT_EQ(compressDialog.findChild<QLineEdit*>("beatPercent")->text(), "100");
    SavePicture(compressDialog, "dialog_compress");
    compressDialog.findChild<QLineEdit*>("pitchPercent")->setText("50");
    EXPECT_TRUE(compressDialog.TryOk());
    // Unlike the shift and region fields, the percentage is read back as a number, so the text
    // "50" becomes 50.
    EXPECT_EQ(compress.pitchPercent, 50);

    ClefArgs clef{"80"};
    ClefDlg clefDialog(nullptr, clef, ui);
    clefDialog.SetupWindow();
    EXPECT_EQ(clefDialog.windowTitle(), "Clef");
    auto* size = clefDialog.findChild<QLineEdit*>("displaySize");
    // Stops here if the field is missing, since the lines below dereference it.
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->text(), "80");
    SavePicture(clefDialog, "dialog_clef");
    size->setText("120");
    EXPECT_TRUE(clefDialog.TryOk());
    EXPECT_EQ(clef.displaySize, "120");
}

TEST_F(EditDialogsTest, AutoLayoutShowsTheOptionsAndTheChosenResolution)
{
    AutoLayoutArgs args;
    // Starts as false so that ticking the box later makes a visible difference in the record.
    args.AutoBeam = false;
    args.StaccatoIndex = 1;
    args.resolutions.names = {"Quaver", "Crotchet"};
    // The index counts from 0, so 1 picks "Crotchet" out of the two names.
    args.resolutions.selected = 1;
    AutoLayoutDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.windowTitle(), "Auto Layout");
    auto* resolution = dialog.findChild<QComboBox*>("resolution");
    ASSERT_NE(resolution, nullptr);
    EXPECT_EQ(resolution->currentText(), "Crotchet");
    // StaccatoIndex 1 corresponds to this button. The ampersand marks the keyboard shortcut and is
    // part of the name looked up.
    EXPECT_TRUE(Button(dialog, "&Mild")->isChecked());
    // DotsOrTiesIndex was left at its default, which selects dotted notes; choosing tied notes
    // below stores 1.
    EXPECT_TRUE(Button(dialog, "Prefer &Dotted Notes")->isChecked());
    SavePicture(dialog, "dialog_autolayout");

    resolution->setCurrentIndex(0);
    Button(dialog, "Prefer &Tied Notes")->setChecked(true);
    // The box is found by its label, and text() returns that with the ampersand still in it. If
    // the label changed, no box would be ticked and the AutoBeam check below would fail.
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->text() == "Auto &Beam") box->setChecked(true);
    }
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.resolutions.selected, 0);
    EXPECT_EQ(args.DotsOrTiesIndex, 1);
    EXPECT_TRUE(args.AutoBeam);

    // The progress window takes no record and has nothing to read back. Its text starts with a
    // default and is replaced by each SetProgressText call.
    ProcessDlg progress(nullptr);
    EXPECT_EQ(progress.windowTitle(), "Processing...");
    EXPECT_EQ(progress.TextLabel()->text(), "Please wait...");
    progress.SetProgressText("Setting beam orientations...");
    EXPECT_EQ(progress.TextLabel()->text(), "Setting beam orientations...");
    SavePicture(progress, "dialog_processing");
}

// Each dialog opens through the user interaction under its id with its caption.
TEST(EditDialogsByIdTest, AreRunnableByTheirIds)
{
    // This test uses the Qt user interaction instead of the scripted one, so the dialogs are
    // created and shown through their registered ids.
    platform::qt::QtUserInteraction ui;
    RegisterDialogs(ui);
    std::vector<std::string> titles;
    QuantiseArgs quantise;
    TransposeArgs transpose = MakeTransposeArgs(KeySigType::CMajor, false);
    ShiftArgs shift;
    // Two records of the same type are run under different ids, which is what yields the separate
    // captions "Insert" and "Delete".
    RegionLengthArgs insert;
    RegionLengthArgs remove;
    data::CompressArgs compress;
    ClefArgs clef{"100"};
    AutoLayoutArgs autoLayout;
    // Has to come before each run, because the run does not return until its dialog is closed.
    // Each call deals with one dialog, rejecting it and adding its title to the list, hence the
    // Cancel answers.
    test::RejectNextDialog(titles);
    EXPECT_EQ(RunTransferDialog(ui, kQuantiseDialogId, quantise), platform::Answer::Cancel);
    test::RejectNextDialog(titles);
    EXPECT_EQ(RunTransferDialog(ui, kTransposeDialogId, transpose), platform::Answer::Cancel);
    test::RejectNextDialog(titles);
    EXPECT_EQ(RunTransferDialog(ui, kShiftDialogId, shift), platform::Answer::Cancel);
    test::RejectNextDialog(titles);
    EXPECT_EQ(RunTransferDialog(ui, kInsertRegionDialogId, insert), platform::Answer::Cancel);
    test::RejectNextDialog(titles);
    EXPECT_EQ(RunTransferDialog(ui, kDeleteRegionDialogId, remove), platform::Answer::Cancel);
    test::RejectNextDialog(titles);
    EXPECT_EQ(RunTransferDialog(ui, data::kCompressDialogId, compress), platform::Answer::Cancel);
    test::RejectNextDialog(titles);
    EXPECT_EQ(RunTransferDialog(ui, kClefDialogId, clef), platform::Answer::Cancel);
    test::RejectNextDialog(titles);
    EXPECT_EQ(RunTransferDialog(ui, kAutoLayoutDialogId, autoLayout), platform::Answer::Cancel);
    // Titles are added in the order the dialogs were run, so this one comparison ties each id to
    // its caption. A new dialog in the sequence needs its title at the matching place.
    EXPECT_EQ(titles, (std::vector<std::string>{"Quantise", "Transpose", "Shift", "Insert", "Delete", "Compress/Expand",
                                                "Clef", "Auto Layout"}));
}

} // namespace
} // namespace qs::dlg
