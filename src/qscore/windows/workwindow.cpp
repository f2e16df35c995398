#include "qscore/windows/workwindow.h"

#include <QVBoxLayout>

#include "qscore/page/pagewindow.h"

namespace qs {

WorkWindow::WorkWindow(IQSContext& context, INotifier& notifier, QWidget* parent)
    : QWidget(parent),
      m_pageWindow(new PageWindow(context, notifier, this))
{
    setObjectName("WorkWindow");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pageWindow);
}

} // namespace qs
