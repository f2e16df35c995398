#include "app/noticeuserinteraction.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <algorithm>

#include "platform/qt/messageboxicon.h"

namespace qs {

NoticeUserInteraction::NoticeUserInteraction() : QtUserInteraction([this] { return LastingOwner(); }) {}

QWidget* NoticeUserInteraction::LastingOwner() const
{
    QWidget* active = QApplication::activeWindow();
    for (const QWidget* widget = active; widget != nullptr && m_window; widget = widget->parentWidget()) {
        if (widget == m_window) return active;
    }
    return m_window.data();
}

platform::Answer NoticeUserInteraction::MessageBox(const std::string& caption, const std::string& text,
                                                   platform::MessageButtons buttons, platform::MessageIcon icon)
{
    // A notice while a dialog runs (a refused entry) waits over the dialog:
    // shown beside it, the dialog would hold its OK button, and the user's
    // Enter would reach the dialog and bring another notice.
    if (buttons != platform::MessageButtons::Ok || QApplication::activeModalWidget() != nullptr) {
        if (buttons != platform::MessageButtons::Ok) WaitForNoticesRead();
        if (m_cancelled) return platform::Answer::Cancel;
        const auto answer = QtUserInteraction::MessageBox(caption, text, buttons, icon);
        return m_cancelled ? platform::Answer::Cancel : answer;
    }
    // A command that fails while its notice is open (play sent again and again
    // by a peer, with nothing to play) would otherwise open box after box
    // without end.
    std::erase_if(m_notices, [](const Notice& notice) { return notice.box.isNull() || !notice.box->isVisible(); });
    const auto shown = std::ranges::find_if(
        m_notices, [&](const Notice& notice) { return notice.caption == caption && notice.text == text; });
    if (shown != m_notices.end()) {
        BringToFront(*shown->box);
        return platform::Answer::Ok;
    }
    // Without the window yet (during start-up) the notice has no owner until
    // the window shows and takes it over.
    auto* box = new QMessageBox(platform::qt::MessageBoxIcon(icon), QString::fromStdString(caption),
                                QString::fromStdString(text), QMessageBox::Ok, m_window.data());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    // Without a window manager nobody else hands the keyboard on.
    QObject::connect(box, &QDialog::finished, box, [this] { BringNewestToFront(); });
    box->show();
    BringToFront(*box);
    m_notices.push_back({caption, text, box});
    return platform::Answer::Ok;
}

void NoticeUserInteraction::ShowNoticesOver(QWidget& window)
{
    m_window = &window;
    QPointer<QMessageBox> newest;
    for (const Notice& notice : m_notices) {
        QMessageBox* box = notice.box.data();
        if (box == nullptr || !box->isVisible() || box->parentWidget() == &window) continue;
        // Made without an owner, the notice is a window of its own, which the
        // window shown after it covers; as the window's dialog it stands over it.
        box->setParent(&window, box->windowFlags());
        box->show();
        BringToFront(*box);
        newest = box;
    }
    // The window, just shown, and the notices just hidden and shown again pass
    // the keyboard about as the system takes their changes in: the newest
    // notice asks for it again once those are through.
    if (newest) {
        QTimer::singleShot(0, newest, [newest] {
            if (newest && newest->isVisible()) BringToFront(*newest);
        });
    }
}

void NoticeUserInteraction::BringNewestToFront()
{
    for (auto notice = m_notices.rbegin(); notice != m_notices.rend(); ++notice) {
        if (notice->box && notice->box->isVisible()) {
            BringToFront(*notice->box);
            return;
        }
    }
}

bool NoticeUserInteraction::AnyNoticeOpen() const
{
    return std::ranges::any_of(m_notices, [](const Notice& notice) { return notice.box && notice.box->isVisible(); });
}

void NoticeUserInteraction::WaitForNoticesRead()
{
    // Once the window shows, the notices stand over it and the user reads
    // them in their own time.
    if (m_window || m_cancelled || m_waiting != nullptr || !AnyNoticeOpen()) return;
    QEventLoop loop;
    m_waiting = &loop;
    for (const Notice& notice : m_notices) {
        if (!notice.box) continue;
        QObject::connect(notice.box, &QDialog::finished, &loop, [this, &loop] {
            if (!AnyNoticeOpen()) loop.quit();
        });
    }
    loop.exec();
    m_waiting = nullptr;
}

void NoticeUserInteraction::BringToFront(QMessageBox& box)
{
    box.raise();
    box.activateWindow();
}

std::filesystem::path NoticeUserInteraction::ChooseOpenFile(const platform::FileRequest& request)
{
    WaitForNoticesRead();
    if (m_cancelled) return {};
    auto chosen = QtUserInteraction::ChooseOpenFile(request);
    return m_cancelled ? std::filesystem::path() : chosen;
}

std::filesystem::path NoticeUserInteraction::ChooseSaveFile(const platform::FileRequest& request)
{
    WaitForNoticesRead();
    if (m_cancelled) return {};
    auto chosen = QtUserInteraction::ChooseSaveFile(request);
    return m_cancelled ? std::filesystem::path() : chosen;
}

platform::Answer NoticeUserInteraction::RunDialog(int dialogId, std::any record)
{
    WaitForNoticesRead();
    if (m_cancelled) return platform::Answer::Cancel;
    const auto answer = QtUserInteraction::RunDialog(dialogId, std::move(record));
    return m_cancelled ? platform::Answer::Cancel : answer;
}

void NoticeUserInteraction::CancelQuestions()
{
    m_cancelled = true;
    if (m_waiting != nullptr) m_waiting->quit();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog != nullptr && dialog->isVisible() && dialog->isModal()) dialog->reject();
    }
}

} // namespace qs
