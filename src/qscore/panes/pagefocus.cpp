/*
 * Moves the keyboard focus to the page window, provided it is also a Qt widget.
 */
#include "qscore/panes/pagefocus.h"

#include <QWidget>

#include "qscore/context/ipagewindow.h"
#include "qscore/context/iwindowports.h"

namespace qs {

void FocusPageWindow(const IWindowPorts& context)
{
    if (auto* page = dynamic_cast<QWidget*>(context.GetPageWindow())) page->setFocus(Qt::OtherFocusReason);
}

} // namespace qs
