/*
 * Edits a marker's beat in a single free text field; no validator is installed here, and the text
 * goes to the record as typed.
 */
#include "qscore/dlg/markings/markerdlg.h"

#include <QFormLayout>
#include <QLineEdit>

namespace qs::dlg {

MarkerDlg::MarkerDlg(QWidget* parent, MarkerArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Marker Position"),
      m_args(args),
      m_beat(new QLineEdit(this))
{
    m_beat->setObjectName("beat");
    Form()->addRow("Beat", m_beat);
}

void MarkerDlg::DoTransferData(TransferDirection direction) { TransferText(m_beat, m_args.beat, direction); }

} // namespace qs::dlg
