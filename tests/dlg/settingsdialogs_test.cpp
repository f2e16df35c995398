// The Go To dialog as the user sees it: its Page and Bar buttons follow the
// letter typed, a click puts the button's letter in the text, and only a
// letter with digits is taken on OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QValidator>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/qt/qtuserinteraction.h"
#include "qscore/dlg/settings/gotodlg.h"
#include "qscore/dlg/settings/printdialogs.h"
#include "qscore/editors/settings/gotoeditor.h"
#include "testsupport/editors/scoredialogsfixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

class SettingsDialogsTest : public test::ScoreDialogsFixture {
protected:
    void SavePicture(QWidget& dialog, const std::string& name)
    {
        EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture(name).string())));
    }
};

TEST_F(SettingsDialogsTest, GotoButtonsFollowTheTextAndTheTextFollowsTheButtons)
{
    GotoArgs args{"p1", false};
    GotoDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* entry = dialog.findChild<QLineEdit*>("entry");
    const auto radios = dialog.findChildren<QRadioButton*>();
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(radios.size(), 2);
    QRadioButton* page = radios[0];
    QRadioButton* bar = radios[1];
    EXPECT_EQ(entry->text(), "b1");
    EXPECT_TRUE(bar->isChecked());
    SavePicture(dialog, "dialog_goto");

    // Each step types a text (when it has one), then clicks a button (when it has one).
    struct Step {
        std::optional<QString> typed;
        QRadioButton* clicked;
        QString text;
        bool pageTicked;
    };
    const std::vector<Step> steps{
        {"p12", nullptr, "p12", true}, {{}, bar, "b12", false}, {{}, bar, "b12", false}, {"12", nullptr, "12", true},
        {{}, bar, "b12", false},       {{}, page, "p12", true}, {"", nullptr, "", true}, {"", bar, "b", false},
    };
    for (const Step& step : steps) {
        if (step.typed) entry->setText(*step.typed);
        if (step.clicked != nullptr) step.clicked->click();
        EXPECT_EQ(entry->text(), step.text) << step.text.toStdString();
        EXPECT_EQ(page->isChecked(), step.pageTicked) << step.text.toStdString();
        EXPECT_EQ(bar->isChecked(), !step.pageTicked) << step.text.toStdString();
    }

    // A letter alone names nothing: OK refuses it with the entry's message.
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Invalid goto value"});
    entry->setText("b34");
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.number, "34");
    EXPECT_FALSE(args.isPage);
}

// After Ctrl+G the user types at once: the entry has the keyboard, what is
// typed takes the place of the number offered, its letter kept, and Enter
// goes there.
TEST_F(SettingsDialogsTest, GotoTakesWhatIsTypedAsItOpens)
{
    GotoArgs args{"p1", false};
    GotoDlg dialog(nullptr, args, ui);
    QTimer::singleShot(0, [&dialog] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(focused, dialog.findChild<QLineEdit*>("entry"));
        QWidget* typedInto = focused != nullptr ? focused : &dialog;
        QTest::keyClicks(typedInto, "40");
        QTest::keyClick(typedInto, Qt::Key_Return);
        if (dialog.isVisible()) dialog.reject();
    });
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(args.number, "40");
    EXPECT_FALSE(args.isPage);

    // A page offered stays a page, and an entry without a letter is replaced whole.
    for (const auto& [offered, isPage] : {std::pair{GotoArgs{"2", true}, true}, {GotoArgs{"", true}, true}}) {
        GotoArgs again = offered;
        GotoDlg next(nullptr, again, ui);
        QTimer::singleShot(0, [&next] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&next));
            QTest::keyClicks(next.findChild<QLineEdit*>("entry"), "7");
            QTest::keyClick(next.findChild<QLineEdit*>("entry"), Qt::Key_Return);
            if (next.isVisible()) next.reject();
        });
        EXPECT_EQ(next.Execute(), 1);
        EXPECT_EQ(again.number, "7") << offered.number;
        EXPECT_EQ(again.isPage, isPage) << offered.number;
    }
}

TEST_F(SettingsDialogsTest, GotoRefusesAnUpperCaseLetterWhileTyping)
{
    GotoArgs args{"", true};
    GotoDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* entry = dialog.findChild<QLineEdit*>("entry");
    QString typed = "B3";
    int position = 2;
    EXPECT_NE(entry->validator()->validate(typed, position), QValidator::Acceptable);
    typed = "b3";
    EXPECT_EQ(entry->validator()->validate(typed, position), QValidator::Acceptable);
}

// Printer Setup only keeps the settings for the next print: its button says
// OK, where the print dialog's says Print.
TEST_F(SettingsDialogsTest, PrinterSetupConfirmsWithOkAndOnlyThePrintDialogWithPrint)
{
    platform::qt::QtUserInteraction system;
    RegisterPrintDialogs(system);
    QPrinter printer;
    PrintDialogRequest request{&printer, 3};
    for (const auto& [dialogId, confirm, picture] :
         {std::tuple{kPrinterSetupDialogId, "OK", "dialog_printer_setup"}, std::tuple{kPrintDialogId, "Print", ""}}) {
        QStringList labels;
        QTimer::singleShot(0, [&labels, picture = std::string(picture), this] {
            auto* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            for (const auto* button : dialog->findChildren<QPushButton*>()) {
                if (button->isVisible()) labels << button->text().remove('&');
            }
            if (!picture.empty()) SavePicture(*dialog, picture);
            dialog->close();
        });
        EXPECT_EQ(system.RunDialog(dialogId, &request), platform::Answer::Cancel);
        EXPECT_TRUE(labels.contains(confirm)) << labels.join(", ").toStdString();
        EXPECT_FALSE(labels.contains(dialogId == kPrintDialogId ? "OK" : "Print")) << labels.join(", ").toStdString();
    }
}

} // namespace
} // namespace qs::dlg
