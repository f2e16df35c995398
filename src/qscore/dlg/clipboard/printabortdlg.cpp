/*
 * Builds a modeless notice with a fixed heading above a centred text that is cut to
 * kLongestStatusText characters.
 */
#include "qscore/dlg/clipboard/printabortdlg.h"
#include "qscore/dlg/framework/statustextlimit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qs::dlg {

PrintAbortDlg::PrintAbortDlg(QWidget* parent, const std::string& caption, const std::string& text)
    : QDialog(parent),
      m_text(new QLabel(QString::fromStdString(text).left(kLongestStatusText), this))
{
    setWindowTitle(QString::fromStdString(caption));
    setModal(false);
    // Clears just this one hint and keeps the other window flags. It is done before the window is
    // shown, since setWindowFlags hides a visible widget.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* heading = new QLabel(QStringLiteral("Copying to Clipboard"), this);
    heading->setAlignment(Qt::AlignCenter);
    m_text->setObjectName("file");
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setMinimumWidth(220);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_text);
}

} // namespace qs::dlg
