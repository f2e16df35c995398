#include "qscore/dlg/autolayout/processdlg.h"
#include "qscore/dlg/framework/statustextlimit.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace qs::dlg {
namespace {

// How often many short steps let the window repaint.
constexpr qint64 kRepaintIntervalMs = 50;

} // namespace

ProcessDlg::ProcessDlg(QWidget* parent) : QDialog(parent), m_text(new QLabel(QStringLiteral("Please wait..."), this))
{
    setWindowTitle(QStringLiteral("Processing..."));
    setModal(false);
    // Closing is its owner's business: the run it shows cannot be stopped halfway.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    m_text->setObjectName("progress");
    m_text->setMinimumWidth(220);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
}

void ProcessDlg::SetProgressText(const std::string& text)
{
    m_text->setText(QString::fromStdString(text).left(kLongestStatusText));
}

void ProcessDlg::Step()
{
    if (m_sinceRepaint.isValid() && m_sinceRepaint.elapsed() < kRepaintIntervalMs) return;
    m_sinceRepaint.start();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace qs::dlg
