/*
 * Keeps an entry such as p12 or b34 and two radio buttons in agreement. The text is the master:
 * each change to it sets the buttons, a click on a button rewrites it, and only the text is read
 * back into the args.
 */
#include "qscore/dlg/settings/gotodlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/settings/gotoeditor.h"
#include "qscore/editors/validators/regexvalidator.h"

namespace qs::dlg {

GotoDlg::GotoDlg(QWidget* parent, GotoArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Go To"),
      m_args(args),
      m_entry(new QLineEdit(this)),
      m_page(new QRadioButton("Page", this)),
      m_bar(new QRadioButton("Bar", this))
{
    m_entry->setObjectName("entry");
    m_entry->setToolTip("p for page or b for bar followed by number e.g. p1 or b34");
    m_page->setToolTip("go to a page number");
    m_bar->setToolTip("go to a page containing bar number");
    Form()->addRow(m_entry);
    auto* group = new QGroupBox(this);
    auto* row = new QHBoxLayout(group);
    row->addWidget(m_page);
    row->addWidget(m_bar);
    Form()->addRow(group);
    // The first pattern wants a digit after the letter; the second also accepts a lone "b", as it
    // stands on the way to b34. Both accept an empty entry.
    ValidatorAdaptor::Install(
        m_entry, std::make_shared<RegexValidator>(R"(^([pb]?\d+)?$)", R"(^([pb]?\d*)?$)", "Invalid goto value"), ui);
    connect(m_entry, &QLineEdit::textChanged, this, [this] { TickFromText(); });
    // clicked comes from the user alone, while toggled would also fire when TickFromText sets a
    // button and so lead back into the text.
    connect(m_page, &QRadioButton::clicked, this, [this] { TextFromTicks(); });
    connect(m_bar, &QRadioButton::clicked, this, [this] { TextFromTicks(); });
}

void GotoDlg::DoTransferData(TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        m_entry->setText(QString::fromStdString(ComposeGotoEntry(m_args.number, m_args.isPage)));
        TickFromText();
        // What the user types after Ctrl+G is the number to go to: it takes
        // the place of the number offered and keeps the letter before it, so
        // that a bar stays a bar, and Enter then goes there.
        const QString text = m_entry->text();
        // For "b34" letter is 1 and the two digits are selected; for "34" it is 0 and the whole
        // text is. An empty text gives an empty selection.
        const int letter = !text.isEmpty() && !text.front().isDigit() ? 1 : 0;
        m_entry->setSelection(letter, static_cast<int>(text.size()) - letter);
        m_entry->setFocus();
    } else {
        // Replaces the caller's whole struct, not just the number.
        m_args = ParseGotoEntry(m_entry->text().toStdString());
    }
}

void GotoDlg::TickFromText()
{
    const bool isPage = ParseGotoEntry(m_entry->text().toStdString()).isPage;
    // Qt does not let the ticked button of an exclusive group be unticked directly. When the text
    // turns from page to bar, this line therefore changes nothing, and ticking Bar below is what
    // clears Page.
    if (m_page->isChecked() != isPage) m_page->setChecked(isPage);
    if (m_bar->isChecked() == isPage) m_bar->setChecked(!isPage);
}

void GotoDlg::TextFromTicks()
{
    const GotoArgs entry = ParseGotoEntry(m_entry->text().toStdString());
    const QString text = QString::fromStdString(ComposeGotoEntry(entry.number, m_page->isChecked()));
    if (text != m_entry->text()) m_entry->setText(text);
}

} // namespace qs::dlg
