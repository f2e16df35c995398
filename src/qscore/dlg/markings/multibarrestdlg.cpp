/*
 * Asks for the number a multi-bar rest shows, in a digits-only field whose content is transferred
 * as a number, so the base class's number check precedes the read on OK.
 */
#include "qscore/dlg/markings/multibarrestdlg.h"

#include <QFormLayout>
#include <QLineEdit>

#include "qscore/dlg/framework/digitsonlyedit.h"

namespace qs::dlg {

MultiBarRestDlg::MultiBarRestDlg(QWidget* parent, MultiBarRestArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Multi-bar Rest"),
      m_args(args),
      m_numberToShow(MakeDigitsOnlyEdit(this, "numberToShow", ui))
{
    Form()->addRow("Number to show", m_numberToShow);
}

void MultiBarRestDlg::DoTransferData(TransferDirection direction)
{
    TransferNumber(m_numberToShow, m_args.numberToShow, direction);
}

} // namespace qs::dlg
