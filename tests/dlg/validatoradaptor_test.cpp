// A dialog whose field holds a validator closes safely after a refusal: the
// focus moves while the dialog and its fields are taken down, and the field's
// check must not reach a field that is going.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "qscore/dlg/clipboard/replicatedlg.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/dlg/settings/gotodlg.h"
#include "qscore/editors/settings/gotoeditor.h"
#include "testsupport/scripteduserinteraction.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

struct AdaptedDialog {
    std::string name;
    // Builds the dialog over the window; the record lives as long as the test.
    std::function<std::unique_ptr<TransferDialog>(QWidget*, platform::IUserInteraction&)> make;
    QString typed; // what the user types into the field before pressing Enter
};

QLineEdit* AdaptedField(QDialog& dialog)
{
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (ValidatorAdaptor::Of(edit) != nullptr) return edit;
    return nullptr;
}

class ValidatorAdaptorTest : public ::testing::TestWithParam<AdaptedDialog> {};

// As in the window: type into the field, press Enter and have the entry
// refused, the focus back in the field, then Cancel. A real display tells of
// the focus leaving a hidden dialog only a while later, so a dialog taken down
// as soon as Cancel returns still holds the focus in its field, and the field
// goes with the focus in it; the offscreen display moves the focus at once, so
// here the field is taken down with the focus in it before Cancel.
TEST_P(ValidatorAdaptorTest, AFieldTakenDownAfterARefusalWithTheFocusInItIsNotReached)
{
    QMainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    test::ScriptedUserInteraction ui;
    auto dialog = GetParam().make(&window, ui);
    dialog->SetRecordCheck([] { return std::optional<std::string>("Choose a bar from 1 to 12."); });
    dialog->SetupWindow();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QLineEdit* field = AdaptedField(*dialog);
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, GetParam().typed);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::qWait(20); // the refused entry takes the focus back
    EXPECT_EQ(ui.Texts().size(), 1U) << "the entry is refused once";
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), field);

    delete field;
    EXPECT_EQ(ui.Texts().size(), 1U) << "a field going is no field left";
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    dialog.reset();
    QTest::qWait(20);
}

GotoArgs gotoArgs{"p1", false};
ReplicateArgs replicateArgs{1, 2, 3};

INSTANTIATE_TEST_SUITE_P(Dialogs, ValidatorAdaptorTest,
                         ::testing::Values(AdaptedDialog{"GoTo",
                                                         [](QWidget* parent, platform::IUserInteraction& ui) {
                                                             return std::make_unique<GotoDlg>(parent, gotoArgs, ui);
                                                         },
                                                         "b99999"},
                                           AdaptedDialog{"Replicate",
                                                         [](QWidget* parent, platform::IUserInteraction& ui) {
                                                             return std::make_unique<ReplicateDlg>(parent,
                                                                                                   replicateArgs, ui);
                                                         },
                                                         "4"}),
                         [](const ::testing::TestParamInfo<AdaptedDialog>& info) { return info.param.name; });

} // namespace
} // namespace qs::dlg
