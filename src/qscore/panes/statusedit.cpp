#include "qscore/panes/statusedit.h"

#include <QKeyEvent>

#include "qscleancore/inotifier.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"

namespace qs {
namespace {

constexpr int kTextEntryTable = 133;
constexpr int kOrdinaryTable = 1000;
constexpr int kTextLimit = 500;

} // namespace

StatusWindow::Edit::Edit(IQSContext& context, INotifier& notifier, QWidget* parent)
    : QLineEdit(parent),
      m_context(context),
      m_notifier(notifier)
{
    setObjectName("StatusEdit");
    setText("Default Text");
    setGeometry(kX, kY, 100, kHeight);
    setMaxLength(kTextLimit);
    // Typing and pasting alike hand the tool the field's whole text.
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_notifier.Notify(std::string("StatusEdit.Char"), text.toStdString()); });
}

void StatusWindow::Edit::Begin(int barRight)
{
    setGeometry(kX, kY, barRight - kX - kRightMargin, height());
    clear();
    show();
    setFocus(Qt::OtherFocusReason);
}

void StatusWindow::Edit::Resume()
{
    if (isVisible()) setFocus(Qt::OtherFocusReason);
}

bool StatusWindow::Edit::RunEditKey(int key)
{
    const auto tool = m_context.Ports().GetCurrentTool();
    switch (key) {
    // The next or previous syllable starts empty: what was typed is stored.
    case Qt::Key_Tab:
        if (tool) tool->EditNext();
        clear();
        return true;
    case Qt::Key_Backtab:
        if (tool) tool->EditPrevious();
        clear();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (tool) tool->AcceptEdit();
        return true;
    case Qt::Key_Escape:
        if (tool) tool->CancelEdit();
        return true;
    default:
        return false;
    }
}

bool StatusWindow::Edit::event(QEvent* event)
{
    // The four edit keys belong to the field while it has the focus: neither
    // the window's shortcuts for them nor the focus chain take them.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = key->key();
        const bool editKey = code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_Return ||
                             code == Qt::Key_Enter || code == Qt::Key_Escape;
        if (editKey) {
            event->accept();
            if (event->type() == QEvent::KeyPress) RunEditKey(code);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void StatusWindow::Edit::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    if (m_switchTable) m_switchTable(kTextEntryTable);
}

void StatusWindow::Edit::hideEvent(QHideEvent* event)
{
    QLineEdit::hideEvent(event);
    if (m_switchTable) m_switchTable(kOrdinaryTable);
}

} // namespace qs
