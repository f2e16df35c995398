/*
 * Builds the form that edits one TextArgs and moves values between that record and the widgets.
 * The constructor lays out and names the widgets but puts no record values in them; DoTransferData
 * does that on Set and copies the widgets back to the record in the other direction. The font has
 * no field of its own on the form, so the dialog holds it in m_font between the two transfers.
 */
#include "qscore/dlg/texts/textdlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "qscore/dlg/framework/fontchooser.h"
#include "qscore/dlg/framework/radiogroup.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/validators/doublerangevalidator.h"

namespace qs::dlg {

TextDlg::TextDlg(QWidget* parent, TextArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Edit Text"),
      m_args(args),
      m_text(new QLineEdit(this)),
      m_horizontal(new QLineEdit(this)),
      m_vertical(new QLineEdit(this)),
      m_units{new QLabel("Units", this), new QLabel("Units", this)},
      m_track(new QComboBox(this)),
      m_page(new QLineEdit(this))
{
    m_text->setObjectName("text");
    m_horizontal->setObjectName("horizontal");
    m_vertical->setObjectName("vertical");
    m_page->setObjectName("page");
    Form()->addRow("Text", m_text);
    for (auto [edit, units, label] :
         {std::tuple{m_horizontal, m_units[0], "Horizontal"}, std::tuple{m_vertical, m_units[1], "Vertical"}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(units);
        Form()->addRow(label, row);
    }
    auto* font = new QPushButton("Font...", this);
    font->setObjectName("font");
    Form()->addRow(font);
    Form()->addRow("Track", m_track);
    const RadioGroup placement =
        MakeRadioGroup(this, "Placement", {"Page", "All Pages", "Odd Pages", "Even Pages", "All Pages Except First"});
    m_placement = placement.buttons;
    // Index 1 puts the page number second in the box's layout, after the first item. The cast is
    // unchecked, so the box MakeRadioGroup returns must have a QVBoxLayout.
    static_cast<QVBoxLayout*>(placement.box->layout())->insertWidget(1, m_page);
    Form()->addRow(placement.box);
    const RadioGroup alignment = MakeRadioGroup(this, "Alignment", {"Left", "Centre", "Right"}, true);
    m_alignment = alignment.buttons;
    Form()->addRow(alignment.box);
    // The chooser works on m_font, not on m_args.font, so a font picked here reaches the record
    // with the transfer back.
    connect(font, &QPushButton::clicked, this, [this] { ChooseFont(this, m_font); });
    // The page number counts only for "Page"; it follows the user's clicks.
    for (QRadioButton* button : m_placement) {
        // The button is captured by value because the loop variable ends with each turn, while the
        // connection lives on.
        connect(button, &QRadioButton::clicked, this, [this, button] { m_page->setEnabled(button == m_placement[0]); });
    }
}

void TextDlg::DoTransferData(TransferDirection direction)
{
    TransferComboBox(m_track, m_args.track, direction);
    TransferText(m_text, m_args.text, direction);
    TransferText(m_horizontal, m_args.horizontal, direction);
    TransferText(m_vertical, m_args.vertical, direction);
    TransferRadio(m_placement, m_args.placement, direction);
    TransferNumber(m_page, m_args.page, direction);
    TransferRadio(m_alignment, m_args.alignment, direction);
    if (direction == TransferDirection::Set) {
        m_font = m_args.font;
        for (QLabel* units : m_units) units->setText(QString::fromStdString(m_args.units));
    } else {
        m_args.font = m_font;
    }
    for (QLineEdit* edit : {m_horizontal, m_vertical}) {
        // The range is symmetric about 0 and comes from the record: a largestPosition of 300
        // accepts -300 to 300.
        ValidatorAdaptor::Install(
            edit, std::make_shared<DoubleRangeValidator>(-m_args.largestPosition, m_args.largestPosition),
            UserInteraction());
    }
}

} // namespace qs::dlg
