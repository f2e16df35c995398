/*
 * Edits a time signature's two numbers: the constructor puts a digits-only line for each on the
 * form, and DoTransferData copies both to or from m_args, as the direction says.
 */
#include "qscore/dlg/markings/timesigdlg.h"

#include <QFormLayout>
#include <QLineEdit>

#include "qscore/dlg/framework/digitsonlyedit.h"

namespace qs::dlg {

TimeSigDlg::TimeSigDlg(QWidget* parent, TimeSigArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Time Signature"),
      m_args(args),
      m_numerator(MakeDigitsOnlyEdit(this, "numerator", ui)),
      m_denominator(MakeDigitsOnlyEdit(this, "denominator", ui))
{
    Form()->addRow("Numerator", m_numerator);
    Form()->addRow("Denominator", m_denominator);
}

void TimeSigDlg::DoTransferData(TransferDirection direction)
{
    TransferNumber(m_numerator, m_args.numerator, direction);
    TransferNumber(m_denominator, m_args.denominator, direction);
}

} // namespace qs::dlg
