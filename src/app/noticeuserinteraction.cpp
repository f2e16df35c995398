#include "app/noticeuserinteraction.h"

namespace qs {

platform::Answer NoticeUserInteraction::MessageBox(const std::string& caption, const std::string& text,
                                                   platform::MessageButtons buttons, platform::MessageIcon icon)
{
    if (buttons != platform::MessageButtons::Ok) return QtUserInteraction::MessageBox(caption, text, buttons, icon);
    // A command that fails while its notice is open (play sent again and again
    // by a peer, with nothing to play) would otherwise open box after box
    // without end.
    std::erase_if(m_notices, [](const auto& notice) { return notice.second.isNull() || !notice.second->isVisible(); });
    if (const auto shown = m_notices.find({caption, text}); shown != m_notices.end()) {
        shown->second->raise();
        return platform::Answer::Ok;
    }
    const auto boxIcon = icon == platform::MessageIcon::Error         ? QMessageBox::Critical
                         : icon == platform::MessageIcon::Information ? QMessageBox::Information
                                                                      : QMessageBox::Warning;
    auto* box =
        new QMessageBox(boxIcon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    m_notices[{caption, text}] = box;
    return platform::Answer::Ok;
}

} // namespace qs
