/*
 * Shows a tempo mark's beat and tempo in two edit lines and copies them to or from m_args in
 * DoTransferData, the beat as text and the tempo as a number from a digits-only line.
 */
#include "qscore/dlg/markings/tempodlg.h"

#include <QFormLayout>
#include <QLineEdit>

#include "qscore/dlg/framework/digitsonlyedit.h"

namespace qs::dlg {

TempoDlg::TempoDlg(QWidget* parent, TempoArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Edit Tempo"),
      m_args(args),
      m_beat(new QLineEdit(this)),
      m_tempo(MakeDigitsOnlyEdit(this, "tempo", ui))
{
    m_beat->setObjectName("beat");
    Form()->addRow("Beat", m_beat);
    Form()->addRow("Tempo", m_tempo);
}

void TempoDlg::DoTransferData(TransferDirection direction)
{
    TransferText(m_beat, m_args.beat, direction);
    TransferNumber(m_tempo, m_args.tempo, direction);
}

} // namespace qs::dlg
