/*
 * Translates the program's message icon into Qt's through one switch; a value with no case of its
 * own comes out as NoIcon.
 */
#include "platform/qt/messageboxicon.h"

namespace platform::qt {

QMessageBox::Icon MessageBoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace platform::qt
