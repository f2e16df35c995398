/*
 * Builds the Stave Titles form and moves its values between the widgets and the caller's
 * StaveTitleArgs. The font has no widget to live in: it is copied to m_font on Set, changed there
 * by the font chooser, and copied back with the other values. Cancelling thus leaves the record's
 * font untouched.
 */
#include "qscore/dlg/staves/stavetitledlg.h"
#include "qscore/dlg/framework/refusetitle.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "qscore/dlg/framework/fontchooser.h"
#include "qscore/dlg/framework/radiogroup.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/staves/stavetitleeditor.h"
#include "qscore/editors/validators/rangevalidator.h"

namespace qs::dlg {

StaveTitleDlg::StaveTitleDlg(QWidget* parent, StaveTitleArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Stave Titles"),
      m_args(args),
      m_title(new QLineEdit(this)),
      m_repeat(new QCheckBox("Display on all pages", this)),
      m_count(new QLineEdit(this))
{
    m_title->setObjectName("title");
    m_count->setObjectName("count");
    auto* label = new QLabel("Stave &Title", this);
    label->setBuddy(m_title);
    Form()->addRow(label, m_title);
    // The order of these names fixes what the record's position means, so a new or moved name
    // changes the meaning of stored values.
    const RadioGroup position = MakeRadioGroup(this, "Title Position", {"Above", "Below", "Left", "Disable"}, true);
    m_position = position.buttons;
    Form()->addRow(position.box);
    Form()->addRow(m_repeat);
    Form()->addRow("Number characters to display after first page", m_count);
    auto* font = new QPushButton("Font...", this);
    font->setObjectName("font");
    Form()->addRow(font);
    // The chooser works on m_font, not on m_args.font, so a font picked here can still be dropped
    // with the dialog.
    connect(font, &QPushButton::clicked, this, [this] { ChooseFont(this, m_font); });
}

void StaveTitleDlg::DoTransferData(TransferDirection direction)
{
    TransferText(m_title, m_args.title, direction);
    TransferRadio(m_position, m_args.position, direction);
    TransferCheckBox(m_repeat, m_args.repeatOnAllPages, direction);
    TransferNumber(m_count, m_args.charsAfterFirstPage, direction);
    if (direction == TransferDirection::Set) {
        m_font = m_args.font;
    } else {
        m_args.font = m_font;
    }
    ValidatorAdaptor::Install(m_count, std::make_shared<RangeValidator>(std::pair{0, kMostTitleCharacters}),
                              UserInteraction());
}

// A refused title keeps the dialog open; the negation turns "refused" into "may not close".
bool StaveTitleDlg::CanClose() { return !RefuseTitle(UserInteraction(), m_args.titleRefusal, m_title); }

} // namespace qs::dlg
