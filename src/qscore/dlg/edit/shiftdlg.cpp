/*
 * Edits the two distances of a ShiftArgs as plain text, with no digit filter on the fields.
 */
#include "qscore/dlg/edit/shiftdlg.h"

#include <QFormLayout>
#include <QLineEdit>

namespace qs::dlg {

ShiftDlg::ShiftDlg(QWidget* parent, ShiftArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Shift"),
      m_args(args),
      m_bars(new QLineEdit(this)),
      m_beats(new QLineEdit(this))
{
    m_bars->setObjectName("bars");
    m_beats->setObjectName("beats");
    Form()->addRow("Bars", m_bars);
    Form()->addRow("Beats", m_beats);
}

void ShiftDlg::DoTransferData(TransferDirection direction)
{
    TransferText(m_bars, m_args.bars, direction);
    TransferText(m_beats, m_args.beats, direction);
    // Focus is set only when the fields are filled; reading them back must not move the cursor.
    if (direction == TransferDirection::Set) FocusFirstField(m_bars);
}

} // namespace qs::dlg
