#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/staves/choosetrackargs.h"

class QComboBox;

namespace qs::dlg {

// Select Track: one track chosen from a list of the song's tracks.
class ChooseTrackDlg : public TransferDialog {
    Q_OBJECT

public:
    ChooseTrackDlg(QWidget* parent, ChooseTrackArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    ChooseTrackArgs& m_args;
    QComboBox* m_tracks;
};

} // namespace qs::dlg
