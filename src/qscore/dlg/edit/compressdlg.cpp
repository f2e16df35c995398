/*
 * Shows a CompressArgs as two percentages and three check boxes. The constructor builds the form,
 * and DoTransferData moves each value between its field and the record, in the direction it is
 * given.
 */
#include "qscore/dlg/edit/compressdlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

#include "qscore/dlg/framework/digitsonlyedit.h"

namespace qs::dlg {

// The fields are created in the order of their rows, which by Qt's default is also the tab order.
CompressDlg::CompressDlg(QWidget* parent, data::CompressArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Compress/Expand"),
      m_args(args),
      m_beatPercent(MakeDigitsOnlyEdit(this, "beatPercent", ui)),
      m_pitchPercent(MakeDigitsOnlyEdit(this, "pitchPercent", ui)),
      m_adjustStartBeat(new QCheckBox("Adjust Start Beat", this)),
      m_adjustLength(new QCheckBox("Adjust Length", this)),
      m_adjustPitch(new QCheckBox("Adjust Pitch", this))
{
    Form()->addRow("Beat %", m_beatPercent);
    Form()->addRow("Pitch %", m_pitchPercent);
    Form()->addRow(m_adjustStartBeat);
    Form()->addRow(m_adjustLength);
    Form()->addRow(m_adjustPitch);
}

// Each field is paired with its record member once for both directions, so a new field needs one
// line here.
void CompressDlg::DoTransferData(TransferDirection direction)
{
    TransferNumber(m_beatPercent, m_args.beatPercent, direction);
    TransferNumber(m_pitchPercent, m_args.pitchPercent, direction);
    TransferCheckBox(m_adjustStartBeat, m_args.adjustStartBeat, direction);
    TransferCheckBox(m_adjustLength, m_args.adjustLength, direction);
    TransferCheckBox(m_adjustPitch, m_args.adjustPitch, direction);
}

} // namespace qs::dlg
