// The program's own user interaction: a refused entry in a dialog shows one
// message over the dialog, whose OK closes it and sends the user back to the
// field, as the running program does it; a notice is shown once at a time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "app/noticeuserinteraction.h"
#include "qscore/dlg/registerdialogs.h"
#include "qscore/editors/settings/gotoeditor.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

std::vector<QMessageBox*> ShownBoxes()
{
    std::vector<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) boxes.push_back(box);
    }
    return boxes;
}

// A click where the user's pointer lands: through the window, so that a
// window that a dialog holds does not take it.
void ClickThroughWindow(QWidget& button)
{
    QWidget* window = button.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button.mapTo(window, button.rect().center()));
}

class NoticeUserInteractionTest : public ::testing::Test {
protected:
    NoticeUserInteractionTest() { dlg::RegisterDialogs(ui); }
    ~NoticeUserInteractionTest() override
    {
        for (QMessageBox* box : ShownBoxes()) box->close();
    }

    NoticeUserInteraction ui;
};

TEST_F(NoticeUserInteractionTest, ARefusedEntryShowsOneMessageWhoseOkSendsTheUserBackToTheField)
{
    enum class Leave { Enter, ClickOk, Tab };
    struct Case {
        const char* typed;
        Leave leave;
        const char* message;
    };
    for (const auto& [typed, leave, message] :
         {Case{"p99", Leave::Enter, "Choose a page from 1 to 10."},
          Case{"p99", Leave::ClickOk, "Choose a page from 1 to 10."}, Case{"p", Leave::Enter, "Invalid goto value"},
          Case{"p", Leave::Tab, "Invalid goto value"}}) {
        std::vector<std::string> shown;
        std::size_t left = 99;
        bool backInField = false;
        QTimer::singleShot(0, [&, typed = typed, leave = leave] {
            auto* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* entry = dialog->findChild<QLineEdit*>("entry");
            ASSERT_NE(entry, nullptr);
            // As under the user's hands: the dialog is the active window.
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, 60000));
            entry->setFocus();
            entry->clear();
            QTest::keyClicks(entry, typed);
            // What the user sees once the entry is refused, and their click on the message's OK.
            QTimer::singleShot(0, [&shown, &left, typed, leave] {
                const auto boxes = ShownBoxes();
                for (QMessageBox* box : boxes) shown.push_back(box->text().toStdString());
                if (!boxes.empty()) {
                    if (std::string(typed) == "p99" && leave == Leave::ClickOk) {
                        boxes.front()->grab().save(
                            QString::fromStdString(test::ShownPicture("notice_refused_goto").string()));
                    }
                    ClickThroughWindow(*boxes.front()->button(QMessageBox::Ok));
                }
                QApplication::processEvents();
                left = ShownBoxes().size();
            });
            switch (leave) {
            case Leave::Enter:
                QTest::keyClick(entry, Qt::Key_Return);
                break;
            case Leave::ClickOk:
                QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
                break;
            case Leave::Tab:
                QTest::keyClick(entry, Qt::Key_Tab);
                break;
            }
            QTimer::singleShot(0, [&backInField, dialog, entry] {
                backInField = dialog->focusWidget() == entry;
                dialog->close();
            });
        });
        EXPECT_FALSE(dlg::RunGoto(ui, 10, [] { return 40; })) << typed;
        EXPECT_EQ(shown, std::vector<std::string>{message}) << typed;
        EXPECT_EQ(left, 0U) << typed;
        EXPECT_TRUE(backInField) << typed;
        for (QMessageBox* box : ShownBoxes()) box->close();
    }
}

// Outside a dialog a notice does not wait: start-up goes on beside it. It
// carries the sign asked for, and a plain message none.
TEST_F(NoticeUserInteractionTest, ANoticeOutsideADialogLeavesTheProgramGoingOnWithItsOwnSign)
{
    const struct {
        platform::MessageIcon asked;
        QMessageBox::Icon shown;
    } cases[] = {
        {platform::MessageIcon::Information, QMessageBox::Information},
        {platform::MessageIcon::None, QMessageBox::NoIcon},
        {platform::MessageIcon::Warning, QMessageBox::Warning},
        {platform::MessageIcon::Error, QMessageBox::Critical},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui.MessageBox("Quillstave", "MIDI in device set to Keys.", platform::MessageButtons::Ok, c.asked),
                  platform::Answer::Ok);
        const auto boxes = ShownBoxes();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_FALSE(boxes.front()->isModal());
        EXPECT_EQ(boxes.front()->icon(), c.shown) << static_cast<int>(c.asked);
        boxes.front()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Play sent by a peer again and again, with nothing to play, must not open box
// after box: the notice on screen already says it.
TEST_F(NoticeUserInteractionTest, ANoticeAlreadyOnScreenIsNotShownAgain)
{
    const auto closeNotices = [] {
        for (QMessageBox* box : ShownBoxes()) box->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ui.MessageBox("Quillstave", "There is no data to play", platform::MessageButtons::Ok,
                                platform::MessageIcon::Warning),
                  platform::Answer::Ok);
    }
    EXPECT_EQ(ShownBoxes().size(), 1U);
    ui.MessageBox("Quillstave", "Another notice", platform::MessageButtons::Ok, platform::MessageIcon::Information);
    EXPECT_EQ(ShownBoxes().size(), 2U) << "another notice is shown beside it";

    closeNotices();
    ASSERT_TRUE(ShownBoxes().empty());
    ui.MessageBox("Quillstave", "There is no data to play", platform::MessageButtons::Ok,
                  platform::MessageIcon::Warning);
    EXPECT_EQ(ShownBoxes().size(), 1U) << "once closed, the notice is shown again";
    closeNotices();
}

// What start-up tells (the MIDI devices chosen, a damaged song) comes before
// the main window shows; once it shows, every such notice stands over it as its
// dialog, the newest with the keyboard, and so does each later notice.
TEST_F(NoticeUserInteractionTest, NoticesToldBeforeTheWindowShowsStandOverItWithTheKeyboard)
{
    const char* toldAtStart[] = {"MIDI out device set to Synth (device no. 0).",
                                 "Parts of the file could not be read and were left out:\nthe last track"};
    for (const char* text : toldAtStart)
        ui.MessageBox("Quillstave", text, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    QMainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ui.ShowNoticesOver(window);

    const auto boxes = ShownBoxes();
    ASSERT_EQ(boxes.size(), 2U);
    for (QMessageBox* box : boxes) EXPECT_EQ(box->parentWidget(), &window) << box->text().toStdString();
    const auto newest = std::ranges::find_if(boxes, [&](QMessageBox* box) { return box->text() == toldAtStart[1]; });
    ASSERT_NE(newest, boxes.end());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == *newest; }));
    // Its Ok hands the keyboard to the notice below it.
    QMessageBox* below = boxes.front() == *newest ? boxes.back() : boxes.front();
    QTest::keyClick(*newest, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == below; }));

    ui.MessageBox("Quillstave", "There is no data to play", platform::MessageButtons::Ok,
                  platform::MessageIcon::Warning);
    QMessageBox* later = nullptr;
    for (QMessageBox* box : ShownBoxes()) {
        if (box->text() == "There is no data to play") later = box;
    }
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->parentWidget(), &window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == later; }));
}

// A question start-up asks after a notice (the chooser for another
// configuration file, after "Unable to write to configuration file") opens
// only once the notice is read: shown at once, it would stand over the
// notice and the user would face it with no reason. A signal to end stops
// the wait and leaves the notice for the user.
TEST_F(NoticeUserInteractionTest, AStartUpQuestionWaitsUntilTheNoticeBeforeItIsRead)
{
    ui.MessageBox("Quillstave", "Unable to write to configuration file /x/Quillstave.config",
                  platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    const auto chooser = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog != nullptr && dialog->isVisible())
                return dialog;
        }
        return static_cast<QFileDialog*>(nullptr);
    };
    bool chooserOverNotice = false;
    bool noticeClosed = false;
    bool chooserSeen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const auto boxes = ShownBoxes();
        if (QFileDialog* dialog = chooser()) {
            chooserOverNotice = chooserOverNotice || !boxes.empty();
            chooserSeen = true;
            dialog->reject();
        } else if (!noticeClosed && boxes.size() == 1) {
            noticeClosed = true;
            boxes.front()->button(QMessageBox::Ok)->click();
        }
    });
    watch.start(20);
    EXPECT_TRUE(ui.ChooseSaveFile({"Select configuration file", {}, {}, ""}).empty());
    watch.stop();
    EXPECT_TRUE(noticeClosed);
    EXPECT_TRUE(chooserSeen);
    EXPECT_FALSE(chooserOverNotice);

    ui.MessageBox("Quillstave", "Unable to write to configuration file /x/Quillstave.config",
                  platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    QTimer::singleShot(50, [this] { ui.CancelQuestions(); });
    EXPECT_TRUE(ui.ChooseOpenFile({"Select Support File", {}, {}, ""}).empty());
    EXPECT_EQ(ShownBoxes().size(), 1U) << "the notice stays for the user to read";
}

} // namespace
} // namespace qs
