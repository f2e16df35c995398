/*
 * Offers the kinds of end mark as radio buttons, with a separate check box for justification, and
 * moves both to and from the caller's record.
 */
#include "qscore/dlg/markings/endofsongdlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QRadioButton>

namespace qs::dlg {

EndOfSongDlg::EndOfSongDlg(QWidget* parent, EndOfSongArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "End of Song Marker"),
      m_args(args),
      m_kind{new QRadioButton("Ignore", this), new QRadioButton("End of Part", this),
             new QRadioButton("End of Song", this)},
      m_justify(new QCheckBox("Justify System", this))
{
    // Sharing the dialog as parent makes these buttons mutually exclusive in Qt; the check box
    // stays independent.
    for (QRadioButton* button : m_kind) Form()->addRow(button);
    Form()->addRow(m_justify);
}

void EndOfSongDlg::DoTransferData(TransferDirection direction)
{
    TransferRadio(m_kind, m_args.choice, direction);
    TransferCheckBox(m_justify, m_args.justify, direction);
}

} // namespace qs::dlg
