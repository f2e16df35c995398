/*
 * Sets out the texts and links of the About box and paints a picture under them. The constructor
 * only creates and places the labels; DoTransferData fills them, and only on the way in, because
 * nothing here can be edited. The picture is painted on the dialog itself, so the labels, being
 * its children, are drawn over it.
 */
#include "qscore/dlg/settings/aboutdlg.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include "common/stringtable.h"
#include "qscore/dlg/settings/aboutpicture.h"

namespace qs::dlg {
namespace {

QLabel* NamedLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QLabel* LinkLabel(QWidget* parent, const char* name)
{
    QLabel* link = NamedLabel(parent, name);
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Qt then opens a clicked link itself, so no slot is needed for it.
    link->setOpenExternalLinks(true);
    return link;
}

// Two texts on one line, the second after the first.
QHBoxLayout* Line(QWidget* first, QWidget* second)
{
    auto* line = new QHBoxLayout;
    line->addWidget(first);
    line->addSpacing(12);
    line->addWidget(second);
    line->addStretch();
    return line;
}

// A link the browser opens; only web addresses are offered.
void ShowLink(QLabel* label, const std::string& address, const std::string& text)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    // QUrl gives the scheme in lower case, so HTTPS passes too. An empty address is not a valid
    // URL, so its label is hidden.
    const bool web = url.isValid() && (url.scheme() == "https" || url.scheme() == "http");
    label->setVisible(web);
    if (!web) return;
    // Both values go in with one arg call. In a chain of two calls, an escape such as %2F in the
    // address would be taken for the place of the second text. Escaping keeps quotes and
    // ampersands from breaking the markup.
    label->setText(QString("<a href=\"%1\">%2</a>")
                       .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                            QString::fromStdString(text.empty() ? address : text).toHtmlEscaped()));
}

} // namespace

AboutDlg::AboutDlg(QWidget* parent, AboutArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "About " + LoadProgramString(ProductCaptionStringId)),
      m_args(args),
      m_version(NamedLabel(this, "version")),
      m_info(NamedLabel(this, "info")),
      m_home(LinkLabel(this, "home")),
      m_privacy(LinkLabel(this, "privacy")),
      m_notice(LinkLabel(this, "notice"))
{
    setFixedSize(kWidth, kHeight);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* product = new QLabel(QString::fromStdString(LoadProgramString(ProductCaptionStringId)), this);
    product->setObjectName("product");
    QFont big = product->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    product->setFont(big);
    Form()->addRow(Line(product, m_version));
    Form()->addRow(Line(m_home, m_info));
    Form()->addRow(m_privacy);
    Form()->addRow(m_notice);
    // The picture's stave shows between the texts and the button.
    if (auto* column = qobject_cast<QBoxLayout*>(layout())) column->insertStretch(1, 1);
    Buttons()->button(QDialogButtonBox::Cancel)->hide();
}

void AboutDlg::DoTransferData(TransferDirection direction)
{
    if (direction != TransferDirection::Set) return;
    m_version->setText(QString::fromStdString(m_args.versionText));
    m_info->setText(QString::fromStdString(m_args.infoText));
    m_info->setVisible(!m_args.infoText.empty());
    ShowLink(m_home, m_args.homePage, m_args.hostText);
    ShowLink(m_privacy, m_args.privacyPage, "Privacy Policy");
    // The notice leads to the same address as the home link, so the two are shown or hidden
    // together.
    ShowLink(m_notice, m_args.homePage, m_args.noticeText);
}

void AboutDlg::paintEvent(QPaintEvent* /*event*/)
{
    // rect() is the whole dialog, so the picture also lies behind the margins and the button.
    QPainter painter(this);
    PaintAboutPicture(painter, rect());
}

} // namespace qs::dlg
