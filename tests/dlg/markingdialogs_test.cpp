// The marking dialogs as the user sees them: each shows the record its
// editor fills and reads the user's changes back into it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "dlg/rejectnextdialog.h"
#include "platform/qt/qtuserinteraction.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/dlg/markings/endofsongdlg.h"
#include "qscore/dlg/markings/keysigdlg.h"
#include "qscore/dlg/markings/multibarrestdlg.h"
#include "qscore/dlg/markings/ornamentdlg.h"
#include "qscore/dlg/markings/regiondlg.h"
#include "qscore/dlg/markings/scaleregiondlg.h"
#include "qscore/dlg/markings/tempodlg.h"
#include "qscore/dlg/markings/timesigdlg.h"
#include "qscore/dlg/markings/tupletdlg.h"
#include "qscore/dlg/registerdialogs.h"
#include "qscore/editors/markings/keysigeditor.h"
#include "qscore/editors/markings/multibarrestregioneditor.h"
#include "qscore/editors/markings/ornamenteditor.h"
#include "qscore/editors/markings/regioneditor.h"
#include "qscore/editors/markings/scaleregioneditor.h"
#include "qscore/editors/markings/tempoeditor.h"
#include "qscore/editors/markings/timesigeditor.h"
#include "qscore/editors/markings/tripleteditor.h"
#include "qscore/markings/multibarrestregion.h"
#include "qscore/markings/numberedregion.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"
#include "testsupport/editors/markingdialogsfixture.h"
#include "testsupport/editors/markingeditorfixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs::test {
namespace {

using dlg::MultiBarRestArgs;
using dlg::RegionArgs;
using dlg::ScaleRegionArgs;
using dlg::TempoArgs;
using dlg::TimeSigArgs;
using dlg::TupletArgs;

// These fixtures add nothing of their own. Each name gives its tests a separate group in the test
// report, while the song, the context and the user interaction come from the shared base.
class TempoEditorTest : public MarkingEditorFixture {};
class TimeSigEditorTest : public MarkingEditorFixture {};
class TripletEditorTest : public MarkingEditorFixture {};
class RepeatRegionEditorTest : public MarkingEditorFixture {};
class MultiBarRestRegionEditorTest : public MarkingEditorFixture {};

// Adds the stave "Lower", which the space is placed on and which the stave box must then show.
// AddStave can be called here because the base fixture is fully built before this constructor body
// runs.
class ScaleRegionEditorTest : public MarkingEditorFixture {
protected:
    ScaleRegionEditorTest() { lower = AddStave("Lower", 2); }

    std::shared_ptr<Stave> lower;
};

// One dialog object refuses 70000 and then accepts 60, so a refused OK must leave it usable.
// Position 480 reads "1:3:0" because a beat here is 240 ticks and beats count from 1: 480 / 240 =
// 2 beats have passed, and the third one begins.
TEST_F(TempoEditorTest, TheDialogShowsTheRecordAndRefusesABadTempoOnOk)
{
    const auto tempo = Add<Tempo>(480, 132);
    TempoArgs args = dlg::FillTempoArgs(*tempo, *song, *context.Services().GetControlFlags());
    dlg::TempoDlg dialog(nullptr, args, ui);
    // The check lets the editor's own conversion judge the record. It holds args by reference, so
    // it sees what args contains at the moment it runs, and args has to live as long as the check
    // can be called. An empty optional accepts the record; a text is the reason for refusing it.
    dialog.SetRecordCheck([&] {
        const auto converted = dlg::ConvertTempoArgs(args, *song, *context.Services().GetControlFlags());
        // The error is wrapped in an optional explicitly because both branches of the conditional
        // need a common type, which std::nullopt and a plain string lack.
        return converted ? std::nullopt : std::optional<std::string>(converted.error());
    });
    dialog.SetupWindow();
    // findChild matches both the widget type and the object name, so these names are a contract
    // with the dialog. After a rename the lookup gives null, and the ASSERT lines end the test
    // before the pointer is used.
    auto* beat = dialog.findChild<QLineEdit*>("beat");
    auto* number = dialog.findChild<QLineEdit*>("tempo");
    ASSERT_NE(beat, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(beat->text(), "1:3:0");
    EXPECT_EQ(number->text(), "132");
    EXPECT_EQ(dialog.windowTitle(), "Edit Tempo");
    // The picture is taken before any edit, so it shows the record as it was filled.
    dialog.grab().save(QString::fromStdString(ShownPicture("dialog_tempo").string()));

    // 70000 lies above the upper limit of 65535. The whole list of texts is compared, so a second
    // message for the same refusal would fail the test as well.
    number->setText("70000");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"The tempo must be from 1 to 65535."});
    number->setText("60");
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.tempo, 60);
}

TEST_F(TimeSigEditorTest, TheDialogTakesDigitsOnly)
{
    const auto timeSig = AddTimeSig(12, 8);
    TimeSigArgs args = dlg::FillTimeSigArgs(*timeSig);
    dlg::TimeSigDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* numerator = dialog.findChild<QLineEdit*>("numerator");
    auto* denominator = dialog.findChild<QLineEdit*>("denominator");
    ASSERT_NE(numerator, nullptr);
    ASSERT_NE(denominator, nullptr);
    EXPECT_EQ(numerator->text(), "12");
    EXPECT_EQ(denominator->text(), "8");
    EXPECT_EQ(dialog.windowTitle(), "Time Signature");
    dialog.grab().save(QString::fromStdString(ShownPicture("dialog_timesig").string()));
    // Without clearing, the typed characters would join the "12" already in the field.
    numerator->clear();
    // The text is typed key by key because setText does not pass through a line edit's input
    // validator. Of "-7/x" only the 7 may remain.
    QTest::keyClicks(numerator, "-7/x");
    EXPECT_EQ(numerator->text(), "7");
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.numerator, 7);
}

TEST_F(TripletEditorTest, TheDialogShowsTheRecord)
{
    const auto tuplet = AddTuplet();
    TupletArgs args = dlg::FillTupletArgs(*tuplet, context.EditSettings().GetCrotchetDuration());
    dlg::TupletDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* number = dialog.findChild<QLineEdit*>("noOfNotes");
    auto* span = dialog.findChild<QLineEdit*>("span");
    auto* visible = dialog.findChild<QCheckBox*>("visible");
    ASSERT_NE(number, nullptr);
    ASSERT_NE(span, nullptr);
    ASSERT_NE(visible, nullptr);
    EXPECT_EQ(number->text(), "3");
    EXPECT_EQ(span->text(), "2");
    EXPECT_TRUE(visible->isChecked());
    EXPECT_EQ(dialog.windowTitle(), "Tuplet");
    dialog.grab().save(QString::fromStdString(ShownPicture("dialog_tuplet").string()));
    // The tick is removed in the widget, and the record is read only after TryOk has succeeded,
    // which is when the change must have arrived in args.
    visible->setChecked(false);
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_FALSE(args.visible);
}

// A stored number without a button, here 7, must not appear as some other choice. Every radio
// button of the dialog is therefore expected to be unchecked.
TEST_F(RepeatRegionEditorTest, ANumberNoButtonShowsOpensWithNoneChecked)
{
    const auto ending = AddEnding(ObjectType::RepeatRegion, 7);
    RegionArgs args = dlg::FillRegionArgs(*ending);
    dlg::RegionDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    for (auto* button : dialog.findChildren<QRadioButton*>()) EXPECT_FALSE(button->isChecked());
}

TEST_F(RepeatRegionEditorTest, TheDialogChecksTheStoredNumber)
{
    const auto ending = AddEnding(ObjectType::RepeatContinue, 2);
    RegionArgs args = dlg::FillRegionArgs(*ending);
    dlg::RegionDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    // The radio buttons are looked up by object names that match the choices, so the stored number
    // 2 is expected on the button "2".
    auto* two = dialog.findChild<QRadioButton*>("2");
    auto* none = dialog.findChild<QRadioButton*>("None");
    ASSERT_NE(two, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(two->isChecked());
    EXPECT_EQ(dialog.windowTitle(), "Repeat Region");
    dialog.grab().save(QString::fromStdString(ShownPicture("dialog_region").string()));
    // "None" is read back as the number 0, so 0 in the record means that no number was chosen.
    none->click();
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.number, 0);
}

TEST_F(ScaleRegionEditorTest, TheDialogShowsAndReadsBackEveryField)
{
    const auto space = AddSpace(lower);
    ScaleRegionArgs args = dlg::FillScaleRegionArgs(*space, *song, *context.Services().GetControlFlags());
    dlg::ScaleRegionDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* factor = dialog.findChild<QLineEdit*>("factor");
    auto* bar = dialog.findChild<QLineEdit*>("bar");
    auto* relative = dialog.findChild<QCheckBox*>("isRelative");
    auto* toEndOfLine = dialog.findChild<QRadioButton*>("To end of line");
    auto* toEndOfScore = dialog.findChild<QRadioButton*>("To end of score");
    auto* staves = dialog.findChild<QComboBox*>("stave");
    // All the lookups are checked together, because each pointer is used below and a null one
    // would crash the test run.
    ASSERT_TRUE(factor && bar && relative && toEndOfLine && toEndOfScore && staves);
    EXPECT_EQ(factor->text(), "150");
    EXPECT_EQ(bar->text(), "2:1:0");
    EXPECT_TRUE(relative->isChecked());
    EXPECT_TRUE(toEndOfLine->isChecked());
    EXPECT_EQ(staves->currentText(), "Lower");
    EXPECT_EQ(dialog.windowTitle(), "Custom Space");
    dialog.grab().save(QString::fromStdString(ShownPicture("dialog_scaleregion").string()));

    // The position is typed so that the field's filter sees each key: the x in "4:2:x0" is dropped
    // and "4:2:0" remains. The record keeps the position as text, so the same string is expected
    // in args.bar after OK.
    bar->clear();
    QTest::keyClicks(bar, "4:2:x0");
    EXPECT_EQ(bar->text(), "4:2:0");
    toEndOfScore->click();
    // Index 2 is the entry "[all]", which the record must report as its selection in place of
    // "Lower".
    staves->setCurrentIndex(2);
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.bar, "4:2:0");
    // The choice "To end of score" is stored as 2. Reordering the radio buttons could change what
    // a stored value means.
    EXPECT_EQ(args.appliesTo, 2);
    EXPECT_EQ(args.stave.GetSelection(), "[all]");
}

TEST_F(MultiBarRestRegionEditorTest, TheDialogShowsTheNumber)
{
    const auto rest = AddRest(16);
    MultiBarRestArgs args = dlg::FillMultiBarRestArgs(*rest);
    dlg::MultiBarRestDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* number = dialog.findChild<QLineEdit*>("numberToShow");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "16");
    EXPECT_EQ(dialog.windowTitle(), "Multi-bar Rest");
    dialog.grab().save(QString::fromStdString(ShownPicture("dialog_multibarrest").string()));
    // The opening check proves the way from record to field (16 becomes "16"); this edit proves
    // the way back ("9" becomes 9).
    number->setText("9");
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.numberToShow, 9);
}

// Each dialog opens through the user interaction under its id with its caption.
TEST(MarkingEditorDialogsTest, AreRunnableByTheirIds)
{
    // RunTransferDialog finds a dialog by its id, so RegisterDialogs has to run on this ui before
    // the first call.
    platform::qt::QtUserInteraction ui;
    dlg::RegisterDialogs(ui);
    std::vector<std::string> titles;
    dlg::TempoArgs tempo{"1:1:0", 120};
    dlg::TimeSigArgs timeSig{4, 4};
    dlg::TupletArgs tuplet{"3", "2", true};
    dlg::RegionArgs region{1};
    dlg::MultiBarRestArgs rest{4};
    dlg::ScaleRegionArgs space{100, false, 0, "1:1:0", {}};
    // The rejection is arranged before each run, because the run returns only when its dialog has
    // been closed. Each call serves one dialog and must be repeated for the next.
    RejectNextDialog(titles);
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kTempoDialogId, tempo), platform::Answer::Cancel);
    RejectNextDialog(titles);
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kTimeSigDialogId, timeSig), platform::Answer::Cancel);
    RejectNextDialog(titles);
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kTupletDialogId, tuplet), platform::Answer::Cancel);
    RejectNextDialog(titles);
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kRegionDialogId, region), platform::Answer::Cancel);
    RejectNextDialog(titles);
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kMultiBarRestDialogId, rest), platform::Answer::Cancel);
    RejectNextDialog(titles);
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kScaleRegionDialogId, space), platform::Answer::Cancel);
    // The captions are compared in the order of the runs, so an id that opens another marking's
    // dialog is noticed even though each run ends in Cancel.
    EXPECT_EQ(titles, (std::vector<std::string>{"Edit Tempo", "Time Signature", "Tuplet", "Repeat Region",
                                                "Multi-bar Rest", "Custom Space"}));
}

} // namespace
} // namespace qs::test

namespace qs::dlg {
namespace {

class MarkingDialogsTest : public test::MarkingDialogsFixture {};

TEST_F(MarkingDialogsTest, TheOrnamentDialogTakesItsTitleAndRefusesAnOffsetOutOfRange)
{
    // The caption travels in the record: the text passed here must come back as the window title.
    OrnamentArgs args = FillOrnamentArgs(*ornament, context, "Edit Symbol");
    OrnamentDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.windowTitle(), "Edit Symbol");
    // The lookup gives no name and takes the first line edit it finds, so another line edit in
    // this dialog could change which field is tested.
    auto* offset = dialog.findChild<QLineEdit*>();
    ASSERT_NE(offset, nullptr);
    EXPECT_EQ(offset->text(), "2.50");
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_ornament").string())));
    // 100.5 is just beyond the limit and 100 below is exactly on it, so together they show that
    // the upper limit itself is allowed.
    offset->setText("100.5");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"value must be in range -100.000000 to 100.000000"});
    // A refused OK must not touch the record, so the offset is still the "2.50" it was filled
    // with.
    EXPECT_EQ(args.xOffset, "2.50");
    offset->setText("100");
    EXPECT_TRUE(dialog.TryOk());
    // The offset is kept as the user typed it: "100" is not reformatted to two decimals like the
    // "2.50" that was filled in.
    EXPECT_EQ(args.xOffset, "100");
}

TEST_F(MarkingDialogsTest, TheKeySignatureAndEndOfSongDialogsShowTheirRecords)
{
    KeySigArgs keyArgs = FillKeySigArgs(*keySig, *song);
    // This value is set by hand so that the test can see it survive: OK has to change the key and
    // leave 12 alone.
    keyArgs.playStartOffset = 12;
    KeySigDlg keyDialog(nullptr, keyArgs, ui);
    keyDialog.SetupWindow();
    // The boxes are told apart by position alone, the key first and the stave second. The size
    // check protects the indexing below, and a change in the order of the boxes breaks the test.
    const auto boxes = keyDialog.findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->currentText(), "F Major/D Minor");
    EXPECT_EQ(boxes[1]->currentText(), "Upper");
    EXPECT_TRUE(keyDialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_keysig").string())));
    boxes[0]->setCurrentIndex(1);
    ASSERT_TRUE(keyDialog.TryOk());
    EXPECT_EQ(keyArgs.keySig.GetSelection(), "G Major/E Minor");
    EXPECT_EQ(keyArgs.playStartOffset, 12);

    EndOfSongArgs markArgs{1, true};
    EndOfSongDlg markDialog(nullptr, markArgs, ui);
    markDialog.SetupWindow();
    // The position of a button is its choice value: choice 1 opens with kinds[1] checked, and
    // checking kinds[0] is read back as 0.
    const auto kinds = markDialog.findChildren<QRadioButton*>();
    ASSERT_EQ(kinds.size(), 3);
    EXPECT_TRUE(kinds[1]->isChecked());
    EXPECT_TRUE(markDialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_endofsong").string())));
    kinds[0]->setChecked(true);
    ASSERT_TRUE(markDialog.TryOk());
    EXPECT_EQ(markArgs.choice, 0);
}

} // namespace
} // namespace qs::dlg
