#include "qscore/dlg/staves/choosetrackdlg.h"

#include <QComboBox>
#include <QFormLayout>

namespace qs::dlg {

ChooseTrackDlg::ChooseTrackDlg(QWidget* parent, ChooseTrackArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Select Track"),
      m_args(args),
      m_tracks(new QComboBox(this))
{
    m_tracks->setObjectName("tracks");
    Form()->addRow(m_tracks);
    // The list is what the user works in, not the buttons made before it.
    m_tracks->setFocus();
}

void ChooseTrackDlg::DoTransferData(TransferDirection direction)
{
    TransferComboBox(m_tracks, m_args.tracks, direction);
}

} // namespace qs::dlg
