#include "app/noticeuserinteraction.h"

#include <QApplication>
#include <QDialog>

#include "platform/qt/messageboxicon.h"

namespace qs {

platform::Answer NoticeUserInteraction::MessageBox(const std::string& caption, const std::string& text,
                                                   platform::MessageButtons buttons, platform::MessageIcon icon)
{
    // A notice while a dialog runs (a refused entry) waits over the dialog:
    // shown beside it, the dialog would hold its OK button, and the user's
    // Enter would reach the dialog and bring another notice.
    if (buttons != platform::MessageButtons::Ok || QApplication::activeModalWidget() != nullptr) {
        if (m_cancelled) return platform::Answer::Cancel;
        const auto answer = QtUserInteraction::MessageBox(caption, text, buttons, icon);
        return m_cancelled ? platform::Answer::Cancel : answer;
    }
    // A command that fails while its notice is open (play sent again and again
    // by a peer, with nothing to play) would otherwise open box after box
    // without end.
    std::erase_if(m_notices, [](const auto& notice) { return notice.second.isNull() || !notice.second->isVisible(); });
    if (const auto shown = m_notices.find({caption, text}); shown != m_notices.end()) {
        shown->second->raise();
        return platform::Answer::Ok;
    }
    auto* box = new QMessageBox(platform::qt::MessageBoxIcon(icon), QString::fromStdString(caption),
                                QString::fromStdString(text), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    m_notices[{caption, text}] = box;
    return platform::Answer::Ok;
}

std::filesystem::path NoticeUserInteraction::ChooseOpenFile(const platform::FileRequest& request)
{
    if (m_cancelled) return {};
    auto chosen = QtUserInteraction::ChooseOpenFile(request);
    return m_cancelled ? std::filesystem::path() : chosen;
}

std::filesystem::path NoticeUserInteraction::ChooseSaveFile(const platform::FileRequest& request)
{
    if (m_cancelled) return {};
    auto chosen = QtUserInteraction::ChooseSaveFile(request);
    return m_cancelled ? std::filesystem::path() : chosen;
}

platform::Answer NoticeUserInteraction::RunDialog(int dialogId, std::any record)
{
    if (m_cancelled) return platform::Answer::Cancel;
    const auto answer = QtUserInteraction::RunDialog(dialogId, std::move(record));
    return m_cancelled ? platform::Answer::Cancel : answer;
}

void NoticeUserInteraction::CancelQuestions()
{
    m_cancelled = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog != nullptr && dialog->isVisible() && dialog->isModal()) dialog->reject();
    }
}

} // namespace qs
