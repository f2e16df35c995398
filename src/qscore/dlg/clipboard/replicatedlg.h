#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/clipboard/replicateargs.h"

class QLineEdit;

namespace qs::dlg {

// "Replicate": how many bars and beats apart the copies go, and how many.
class ReplicateDlg : public TransferDialog {
public:
    ReplicateDlg(QWidget* parent, ReplicateArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    ReplicateArgs& m_args;
    QLineEdit* m_bars;
    QLineEdit* m_beats;
    QLineEdit* m_count;
};

} // namespace qs::dlg
