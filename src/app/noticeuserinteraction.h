#pragma once

#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

#include <string>
#include <vector>

#include "platform/qt/qtuserinteraction.h"

namespace qs {

// The program's user interaction: a box that only informs (its one button is
// Ok) is shown without waiting, so a notice during start-up never holds the
// program up; everything that asks the user waits for the answer, and so does
// a notice while a dialog runs, until the program is asked to end. A notice
// that is already on screen is brought to the front rather than shown again.
// A notice stands over the window it speaks for, the main window, and takes
// the keyboard; one told while start-up made that window is moved over it
// once it shows. Before that, a question waits until the notices told before
// it are read: they say why it is asked (a configuration file that cannot be
// written, before the chooser for another one).
class NoticeUserInteraction : public platform::qt::QtUserInteraction {
public:
    NoticeUserInteraction();

    platform::Answer MessageBox(const std::string& caption, const std::string& text, platform::MessageButtons buttons,
                                platform::MessageIcon icon) override;
    std::filesystem::path ChooseOpenFile(const platform::FileRequest& request) override;
    std::filesystem::path ChooseSaveFile(const platform::FileRequest& request) override;
    platform::Answer RunDialog(int dialogId, std::any record) override;

    // The program is to end: the questions that wait for an answer are
    // cancelled, and every later one is cancelled without being shown.
    void CancelQuestions();

    // The window is on screen: the notices open now and every later one stand
    // over it, and the newest of them takes the keyboard.
    void ShowNoticesOver(QWidget& window);

private:
    // What a box, chooser or dialog is shown over: the active window when it
    // is the main window or one of the main window's own, else the main
    // window, and none before that is on screen. The splash closes and
    // deletes itself on a timer, inside whatever dialog's loop runs then, and
    // would take a dialog it owned with it.
    QWidget* LastingOwner() const;
    // The newest notice still open takes the keyboard, once another closes.
    void BringNewestToFront();
    // During start-up, until the notices on screen are closed or the
    // questions cancelled.
    void WaitForNoticesRead();
    [[nodiscard]] bool AnyNoticeOpen() const;
    static void BringToFront(QMessageBox& box);

    struct Notice {
        std::string caption;
        std::string text;
        // Gone once the user closes it.
        QPointer<QMessageBox> box;
    };

    bool m_cancelled{false};
    // The loop WaitForNoticesRead runs, while it runs.
    QEventLoop* m_waiting{nullptr};
    QPointer<QWidget> m_window;
    // The notices on screen, in the order they were told.
    std::vector<Notice> m_notices;
};

} // namespace qs
