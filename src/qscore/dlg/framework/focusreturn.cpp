/*
 * Queues a focus change for the event loop and drops it if the widget is destroyed first.
 */
#include "qscore/dlg/framework/focusreturn.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qs::dlg {

void ReturnFocusTo(QWidget* field)
{
    if (field == nullptr) return;
    QTimer::singleShot(0, field, [kept = QPointer<QWidget>(field)] {
        if (kept) kept->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace qs::dlg
