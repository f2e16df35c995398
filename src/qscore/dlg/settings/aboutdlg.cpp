#include "qscore/dlg/settings/aboutdlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "common/stringtable.h"

namespace qs::dlg {
namespace {

QLabel* NamedLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// A link the browser opens; only web addresses are offered.
void ShowLink(QLabel* label, const std::string& address, const QString& text)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const bool web = url.isValid() && (url.scheme() == "https" || url.scheme() == "http");
    label->setVisible(web);
    if (!web) return;
    label->setText(
        QString("<a href=\"%1\">%2</a>").arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped()));
}

} // namespace

AboutDlg::AboutDlg(QWidget* parent, AboutArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "About " + LoadProgramString(ProductCaptionStringId)),
      m_args(args),
      m_version(NamedLabel(this, "version")),
      m_info(NamedLabel(this, "info")),
      m_home(NamedLabel(this, "home")),
      m_privacy(NamedLabel(this, "privacy"))
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* product = new QLabel(QString::fromStdString(LoadProgramString(ProductCaptionStringId)), this);
    QFont big = product->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    product->setFont(big);
    Form()->addRow(product);
    Form()->addRow(m_version);
    Form()->addRow(m_info);
    for (QLabel* link : {m_home, m_privacy}) {
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::TextBrowserInteraction);
        link->setOpenExternalLinks(true);
        Form()->addRow(link);
    }
    Buttons()->button(QDialogButtonBox::Cancel)->hide();
}

void AboutDlg::DoTransferData(TransferDirection direction)
{
    if (direction != TransferDirection::Set) return;
    m_version->setText(QString::fromStdString(m_args.versionText));
    m_info->setText(QString::fromStdString(m_args.infoText));
    m_info->setVisible(!m_args.infoText.empty());
    ShowLink(m_home, m_args.homePage, QString::fromStdString(m_args.homePage));
    ShowLink(m_privacy, m_args.privacyPage, "Privacy Policy");
}

} // namespace qs::dlg
