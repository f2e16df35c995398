#include "qscore/windows/workwindow.h"

#include <QVBoxLayout>

#include "qscore/context/iconfig.h"
#include "qscore/context/iqscontext.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/playwindow.h"

namespace qs {

WorkWindow::WorkWindow(IQSContext& context, INotifier& notifier, QWidget* parent)
    : QWidget(parent),
      m_playWindow(new PlayWindow(context, notifier, this)),
      m_pageWindow(new PageWindow(context, notifier, this))
{
    setObjectName("WorkWindow");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_playWindow);
    layout->addWidget(m_pageWindow);
    m_playWindow->setVisible(context.GetConfig()->GetInt("Layout.Player", 1) != 0);
}

} // namespace qs
