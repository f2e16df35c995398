#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/markings/markerargs.h"

class QLineEdit;

namespace qs::dlg {

// Marker Position: where a play or record marker stands.
class MarkerDlg : public TransferDialog {
    Q_OBJECT

public:
    MarkerDlg(QWidget* parent, MarkerArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    MarkerArgs& m_args;
    QLineEdit* m_beat;
};

} // namespace qs::dlg
