/*
 * Shows a QuantiseArgs as a check box, a row of three radio buttons and an editable list.
 * DoTransferData carries all three values to or from the record.
 */
#include "qscore/dlg/edit/quantisedlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>

#include "qscore/dlg/edit/radiogroup.h"

namespace qs::dlg {

QuantiseDlg::QuantiseDlg(QWidget* parent, QuantiseArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Quantise"),
      m_args(args),
      m_adjustPosition(new QCheckBox("Adjust note position", this)),
      m_noteLengths(MakeRadioRow(this, "Note Lengths", {"Leave alone", "Round to nearest note", "Use quantise value"})),
      m_value(new QComboBox(this))
{
    m_value->setObjectName("quantiseValue");
    m_value->setEditable(true);
    Form()->addRow(m_adjustPosition);
    // MakeRadioRow returns only the buttons, so their group box is reached through the first one's
    // parent; the list of labels must not be empty.
    Form()->addRow(m_noteLengths.front()->parentWidget());
    Form()->addRow("Quantise value", m_value);
}

void QuantiseDlg::DoTransferData(TransferDirection direction)
{
    TransferCheckBox(m_adjustPosition, m_args.adjustPosition, direction);
    TransferRadio(m_noteLengths, m_args.noteLengths, direction);
    TransferComboBox(m_value, m_args.quantiseValue, direction);
}

} // namespace qs::dlg
