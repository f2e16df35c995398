/*
 * Edits how far an accidental is shifted and whether it shows. The constructor places the offset
 * line, its unit label and the check box on the form. DoTransferData moves the values and then
 * sets the range the offset may have.
 */
#include "qscore/dlg/notes/accidentdlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "qscore/dlg/framework/doubletransfer.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/validators/doublerangevalidator.h"

namespace qs::dlg {

AccidentDlg::AccidentDlg(QWidget* parent, AccidentArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Edit Accidental"),
      m_offset(new QLineEdit(this)),
      m_showAccidental(new QCheckBox("&Show Accidental", this)),
      m_units(new QLabel("Units", this)),
      m_args(args)
{
    auto* offsetRow = new QHBoxLayout;
    offsetRow->addWidget(m_offset);
    offsetRow->addWidget(m_units);
    auto* offsetLabel = new QLabel("&Offset", this);
    // This row holds a layout and not a single widget, so the label's mnemonic has to be tied to
    // the edit line by hand.
    offsetLabel->setBuddy(m_offset);
    Form()->addRow(offsetLabel, offsetRow);
    Form()->addRow(m_showAccidental);
}

void AccidentDlg::DoTransferData(TransferDirection direction)
{
    TransferDouble(m_offset, m_args.offset, direction);
    TransferCheckBox(m_showAccidental, m_args.showAccidental, direction);
    TransferText(m_units, m_args.units, direction);
    // The range is the same on both sides of zero: a largestOffset of 2.5 gives -2.5 to 2.5.
    ValidatorAdaptor::Install(m_offset,
                              std::make_shared<DoubleRangeValidator>(-m_args.largestOffset, m_args.largestOffset),
                              UserInteraction());
}

} // namespace qs::dlg
