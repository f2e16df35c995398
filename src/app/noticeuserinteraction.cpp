#include "app/noticeuserinteraction.h"

#include <QApplication>
#include <QMessageBox>

namespace qs {

platform::Answer NoticeUserInteraction::MessageBox(const std::string& caption, const std::string& text,
                                                   platform::MessageButtons buttons, platform::MessageIcon icon)
{
    // A notice while a dialog runs (a refused entry) waits over the dialog:
    // shown beside it, the dialog would hold its OK button, and the user's
    // Enter would reach the dialog and bring another notice.
    if (buttons != platform::MessageButtons::Ok || QApplication::activeModalWidget() != nullptr)
        return QtUserInteraction::MessageBox(caption, text, buttons, icon);
    const auto boxIcon = icon == platform::MessageIcon::Error         ? QMessageBox::Critical
                         : icon == platform::MessageIcon::Information ? QMessageBox::Information
                                                                      : QMessageBox::Warning;
    auto* box =
        new QMessageBox(boxIcon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    return platform::Answer::Ok;
}

} // namespace qs
