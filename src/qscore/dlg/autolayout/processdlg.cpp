#include "qscore/dlg/autolayout/processdlg.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qs::dlg {
namespace {

// As much of a step's text as the window shows.
constexpr int kLongestText = 255;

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
    m_text->setText(QString::fromStdString(text).left(kLongestText));
}

} // namespace qs::dlg
