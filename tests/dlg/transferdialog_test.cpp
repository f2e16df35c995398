/*
 * Tests the base that carries values between a record and a dialog's fields, together with the
 * validators, the combo box and the colour swatch used in such dialogs. SetupWindow fills the
 * fields from the record; TryOk asks the validators, reads the fields back, runs the record check
 * and only then accepts. Small dialogs defined here stand in for real ones and leave their widgets
 * public so that the tests can set them. Messages go to a scripted interaction, except where one
 * test runs a dialog modally through the Qt one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegion>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/qt/qtuserinteraction.h"
#include "qscore/dlg/framework/registertransferdialog.h"
#include "qscore/dlg/framework/tcolourcontrol.h"
#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/dlg/framework/validatedcombobox.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/validators/rangevalidator.h"
#include "testsupport/scripteduserinteraction.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

// One member for each kind of transfer. An empty maybe stands for the third, partly checked state,
// and choice is the index of the chosen radio button.
struct SampleArgs {
    std::string name;
    int count{};
    bool flag{};
    std::optional<bool> maybe;
    int choice{};
    ComboBoxData list;
};

// One control of each kind, the count guarded by a range validator.
class SampleDlg : public TransferDialog {
public:
    // The dialog keeps a reference to the record, so the record must outlive it. The widgets are
    // children of the dialog, which deletes them.
    SampleDlg(QWidget* parent, SampleArgs& args, platform::IUserInteraction& ui)
        : TransferDialog(parent, ui, "Sample"),
          m_args(args),
          m_name(new QLineEdit(this)),
          m_count(new QLineEdit(this)),
          m_flag(new QCheckBox("Flag", this)),
          m_maybe(new QCheckBox("Maybe", this)),
          m_radios{new QRadioButton("One", this), new QRadioButton("Two", this)},
          m_list(new ValidatedComboBox(this, ui))
    {
        Form()->addRow("Name", m_name);
        Form()->addRow("Count", m_count);
        Form()->addRow(m_flag);
        Form()->addRow(m_maybe);
        for (auto* radio : m_radios) Form()->addRow(radio);
        m_list->setEditable(true);
        Form()->addRow("List", m_list);
        // Only the count gets a validator here; tests that need one on the list set it themselves.
        ValidatorAdaptor::Install(m_count, std::make_shared<RangeValidator>(std::pair{0, 50}), ui);
    }

protected:
    // The same list of calls serves both ways: the direction decides whether the fields are filled
    // from the record or read into it. A field left out here would neither show its value nor give
    // it back.
    void DoTransferData(TransferDirection direction) override
    {
        TransferText(m_name, m_args.name, direction);
        TransferNumber(m_count, m_args.count, direction);
        TransferCheckBox(m_flag, m_args.flag, direction);
        TransferOptionalCheckBox(m_maybe, m_args.maybe, direction);
        TransferRadio(m_radios, m_args.choice, direction);
        TransferComboBox(m_list, m_args.list, direction);
    }

public:
    SampleArgs& m_args;
    QLineEdit* m_name;
    QLineEdit* m_count;
    QCheckBox* m_flag;
    QCheckBox* m_maybe;
    std::vector<QRadioButton*> m_radios;
    ValidatedComboBox* m_list;
};

// The flag set to true on "Bass" makes it the selected entry, and the choice of 1 is the second
// radio button.
SampleArgs FilledArgs()
{
    SampleArgs args{"Tune", 12, true, std::nullopt, 1, {}};
    args.list.AddString("Piano");
    args.list.AddString("Bass", true);
    return args;
}

TEST(TransferDialogTest, ShowsTheRecordAndReadsItBackOnlyOnOk)
{
    test::ScriptedUserInteraction ui;
    SampleArgs args = FilledArgs();
    SampleDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.m_name->text(), "Tune");
    EXPECT_EQ(dialog.m_count->text(), "12");
    EXPECT_TRUE(dialog.m_flag->isChecked());
    EXPECT_EQ(dialog.m_maybe->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(dialog.m_radios[1]->isChecked());
    EXPECT_EQ(dialog.m_list->currentText(), "Bass");
    QTest::qWait(0); // nothing is read back before OK
    dialog.m_name->setText("Other");
    EXPECT_EQ(args.name, "Tune");

    dialog.m_count->setText("32");
    dialog.m_maybe->setCheckState(Qt::Checked);
    dialog.m_radios[0]->setChecked(true);
    // The text is typed and not picked from the list, yet it is matched with the entry, so the
    // index read back becomes 0 as well.
    dialog.m_list->setEditText("Piano");
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(args.name, "Other");
    EXPECT_EQ(args.count, 32);
    EXPECT_EQ(args.maybe, std::optional<bool>(true));
    EXPECT_EQ(args.choice, 0);
    EXPECT_EQ(args.list.selection, "Piano");
    EXPECT_EQ(args.list.selIndex, 0);
    EXPECT_TRUE(ui.Texts().empty());
}

TEST(TransferDialogTest, ARefusedFieldKeepsTheDialogOpenAndTheRecordUnread)
{
    test::ScriptedUserInteraction ui;
    SampleArgs args = FilledArgs();
    SampleDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    dialog.m_count->setText("51");
    dialog.m_name->setText("Changed");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"value must be in range 0 to 50"});
    // The name was valid but is not read either: the fields are all checked before the first one
    // is transferred, so a refused OK leaves no half-changed record.
    EXPECT_EQ(args.name, "Tune");

    // A disabled field is not asked.
    dialog.m_count->setEnabled(false);
    EXPECT_TRUE(dialog.TryOk());
}

// A number field with no validator of its own, as many dialogs have.
class NumberDlg : public TransferDialog {
public:
    // Holds the caller's number by reference, so that number must outlive the dialog.
    NumberDlg(int& value, platform::IUserInteraction& ui)
        : TransferDialog(nullptr, ui, "Number"),
          m_value(value),
          m_edit(new QLineEdit(this))
    {
        Form()->addRow("Number", m_edit);
    }

    int& m_value;
    QLineEdit* m_edit;

protected:
    // With no validator in the way, any refusal has to come from TransferNumber itself.
    void DoTransferData(TransferDirection direction) override { TransferNumber(m_edit, m_value, direction); }
};

TEST(TransferDialogTest, ANumberFieldTakesItsWholeTextAsTheNumberOrRefusesIt)
{
    // An empty read means the text is refused. Blanks around the number and one sign are allowed,
    // an empty text counts as 0, and 010 is decimal 10, not octal 8. The last text is a whole
    // number but does not fit an int.
    const struct {
        const char* text;
        std::optional<int> read;
    } cases[] = {{" 7 ", 7},    {"-3", -3},   {"+4", 4},   {"", 0},     {"010", 10},        {"abc", {}},
                 {"12abc", {}}, {"0x10", {}}, {"+-5", {}}, {"--5", {}}, {"99999999999", {}}};
    for (const auto& c : cases) {
        // A new interaction for each text keeps the messages of earlier ones out of the
        // comparison.
        test::ScriptedUserInteraction ui;
        int value = 5;
        NumberDlg dialog(value, ui);
        dialog.SetupWindow();
        dialog.m_edit->setText(c.text);
        EXPECT_EQ(dialog.TryOk(), c.read.has_value()) << c.text;
        // A refused text must leave the starting value of 5 as it was.
        EXPECT_EQ(value, c.read.value_or(5)) << c.text;
        const std::vector<std::string> refusals =
            c.read ? std::vector<std::string>{} : std::vector<std::string>{"value must be a whole number"};
        EXPECT_EQ(ui.Texts(), refusals) << c.text;
    }
}

TEST(TransferDialogTest, TheRecordCheckRunsAfterReadingBackAndCanRefuse)
{
    test::ScriptedUserInteraction ui;
    SampleArgs args = FilledArgs();
    SampleDlg dialog(nullptr, args, ui);
    // The check reads the record and not the fields, so it can work only after the transfer. A
    // refusal here therefore comes when the record already holds the new values: the empty name is
    // in args although the dialog stays open.
    dialog.SetRecordCheck([&]() -> std::optional<std::string> {
        if (args.name.empty()) return "Give a name.";
        return std::nullopt;
    });
    dialog.SetupWindow();
    dialog.m_name->clear();
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Give a name."});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.m_name->setText("Back");
    EXPECT_TRUE(dialog.TryOk());
}

TEST(TransferDialogTest, TypingIsCheckedKeystrokeByKeystrokeButDeletingIsAlwaysAllowed)
{
    test::ScriptedUserInteraction ui;
    SampleArgs args = FilledArgs();
    SampleDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    dialog.m_count->clear();
    // The minus and the letter are dropped as they are typed, since neither can lead to a number
    // from 0 to 50, and the digits around them still join to 12.
    QTest::keyClicks(dialog.m_count, "1-a2");
    EXPECT_EQ(dialog.m_count->text(), "12");
    QTest::keyClick(dialog.m_count, Qt::Key_Backspace);
    QTest::keyClick(dialog.m_count, Qt::Key_Backspace);
    // The empty text is no number in the range, but refusing it would keep the user from clearing
    // the field to type another.
    EXPECT_EQ(dialog.m_count->text(), "");
}

TEST(ValidatedComboBoxTest, AValidatorReachesTheEditFieldOnlyOfAnEditableBox)
{
    test::ScriptedUserInteraction ui;
    ValidatedComboBox editable(nullptr, ui);
    editable.setEditable(true);
    editable.SetValidator(std::make_shared<RangeValidator>(std::pair{0, 9}));
    ASSERT_NE(ValidatorAdaptor::Of(editable.lineEdit()), nullptr);
    QTest::keyClicks(editable.lineEdit(), "4x");
    EXPECT_EQ(editable.currentText(), "4");

    ValidatedComboBox list(nullptr, ui);
    list.SetValidator(std::make_shared<RangeValidator>(std::pair{0, 9}));
    // Setting a validator on a box that cannot be edited is harmless; there is no edit field to
    // put it on.
    EXPECT_EQ(list.lineEdit(), nullptr);

    // A validator set before the box became editable is handed over when it shows.
    ValidatedComboBox later(nullptr, ui);
    // There is no edit field yet at this point, so the box has to keep the validator until show.
    later.SetValidator(std::make_shared<RangeValidator>(std::pair{0, 9}));
    later.setEditable(true);
    later.show();
    EXPECT_NE(ValidatorAdaptor::Of(later.lineEdit()), nullptr);
}

// Focus moved for real, as the user moves it: the dialog shown and active.
TEST(ValidatedComboBoxTest, IsCheckedWhenTheUserLeavesItButNotWhenTheDialogIsCancelled)
{
    test::ScriptedUserInteraction ui;
    SampleArgs args = FilledArgs();
    SampleDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    dialog.m_list->SetValidator(std::make_shared<RangeValidator>(std::pair{0, 9}));
    // Widgets get the keyboard focus only in an active window, so without this the focus checks
    // below would mean nothing.
    ASSERT_TRUE(test::ShowActive(dialog));

    dialog.m_list->setFocus();
    dialog.m_list->setEditText("12");
    QTest::keyClick(dialog.m_list, Qt::Key_Tab);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"value must be in range 0 to 9"});
    // The events are run before the focus is checked, so a return of the focus that is queued has
    // time to happen.
    QApplication::processEvents();
    EXPECT_TRUE(dialog.m_list->hasFocus());

    // A click elsewhere is leaving too; a valid text goes without a word.
    dialog.m_list->setEditText("7");
    QTest::mouseClick(dialog.m_name, Qt::LeftButton);
    EXPECT_TRUE(dialog.m_name->hasFocus());
    EXPECT_EQ(ui.Texts().size(), 1U);

    // Escape with a refused text in a field closes the dialog and says nothing.
    const std::size_t said = ui.Texts().size();
    dialog.m_count->setFocus();
    dialog.m_count->setText("51");
    QTest::keyClick(dialog.m_count, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(ui.Texts().size(), said);
    EXPECT_EQ(args.count, 12);
}

// The dialog taken down while a field holds the focus, shown as the user
// has it or just closed with Escape, with a refused entry in the field or
// none: the focus moves while the fields go, and what it tells the dialog
// reaches nothing of the dialog that has gone, and asks nothing.
TEST(TransferDialogTest, TakenDownWithTheFocusInAFieldItReachesNothingGone)
{
    // Eight rounds in all: closed or still shown, 12 which is valid or 51 which is not, and the
    // count or the list.
    for (const bool closedFirst : {false, true}) {
        for (const char* typed : {"12", "51"}) {
            for (const bool inList : {false, true}) {
                SCOPED_TRACE(fmt::format("{}, {} in the {}", closedFirst ? "closed first" : "taken down as shown",
                                         typed, inList ? "list" : "count"));
                test::ScriptedUserInteraction ui;
                SampleArgs args = FilledArgs();
                // Held by pointer so that it can be destroyed in the middle of the round, while
                // the interaction and the record live on to be checked.
                auto dialog = std::make_unique<SampleDlg>(nullptr, args, ui);
                dialog->SetupWindow();
                // The same range as the count has, so that 12 and 51 mean the same in both fields.
                dialog->m_list->SetValidator(std::make_shared<RangeValidator>(std::pair{0, 50}));
                ASSERT_TRUE(test::ShowActive(*dialog));
                // The cast gives both branches a common type; the two widget classes have none of
                // their own that the conditional could pick.
                QWidget* field = inList ? static_cast<QWidget*>(dialog->m_list) : dialog->m_count;
                field->setFocus();
                QApplication::processEvents();
                ASSERT_TRUE(field->hasFocus());
                if (inList) {
                    dialog->m_list->setEditText(typed);
                } else {
                    dialog->m_count->setText(typed);
                }
                if (closedFirst) QTest::keyClick(field, Qt::Key_Escape);
                dialog.reset();
                // Calls still queued when the dialog went would run here, and one that reached the
                // dialog or its fields would touch freed memory.
                QApplication::processEvents();
                EXPECT_TRUE(ui.Texts().empty());
            }
        }
    }
}

TEST(TransferDialogTest, RunsThroughTheUserInteractionByItsId)
{
    platform::qt::QtUserInteraction ui;
    RegisterTransferDialog<SampleDlg, SampleArgs>(ui, 4999);
    SampleArgs args = FilledArgs();
    // RunTransferDialog does not return until the dialog is closed, so the timer is set first and
    // fires inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<SampleDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->m_name->setText("Confirmed");
        dialog->grab().save(QString::fromStdString(test::ShownPicture("dialog_sample").string()));
        dialog->TryOk();
    });
    EXPECT_EQ(RunTransferDialog(ui, 4999, args), platform::Answer::Ok);
    EXPECT_EQ(args.name, "Confirmed");

    // Cancel reads nothing back; a record of another kind is refused.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(RunTransferDialog(ui, 4999, args), platform::Answer::Cancel);
    int other = 0;
    // No timer is set for this run: the answer has to come without a dialog, which would otherwise
    // wait for input.
    EXPECT_EQ(RunTransferDialog(ui, 4999, other), platform::Answer::Cancel);
}

TEST(ColourControlTest, PaintsTheColourInsideABlackOutline)
{
    // The first colour differs from the one set next, so the picture shows that SetColour took
    // effect.
    TColourControl swatch(nullptr, Colour::FromRgb(200, 10, 10));
    swatch.resize(30, 20);
    swatch.SetColour(Colour::FromRgb(10, 200, 10));
    const QImage image = swatch.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(15, 10)), QColor(10, 200, 10));
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::black));

    // A part uncovered again is filled, the outline staying at the swatch's edges.
    QImage part(30, 20, QImage::Format_RGB32);
    part.fill(Qt::white);
    // Pixels 0, 0 and 9, 9 of the part are 10, 5 and 19, 14 of the swatch, both well inside it. An
    // outline drawn around the repainted region, not around the whole swatch, would turn them
    // black.
    swatch.render(&part, QPoint(), QRegion(10, 5, 10, 10)); // the region's corner lands at 0, 0
    EXPECT_EQ(QColor(part.pixel(0, 0)), QColor(10, 200, 10));
    EXPECT_EQ(QColor(part.pixel(9, 9)), QColor(10, 200, 10));
}

} // namespace
} // namespace qs::dlg
