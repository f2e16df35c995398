#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/edit/shiftargs.h"

class QLineEdit;

namespace qs::dlg {

// "Shift": how many bars and beats the selection moves.
class ShiftDlg : public TransferDialog {
public:
    ShiftDlg(QWidget* parent, ShiftArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    ShiftArgs& m_args;
    QLineEdit* m_bars;
    QLineEdit* m_beats;
};

} // namespace qs::dlg
