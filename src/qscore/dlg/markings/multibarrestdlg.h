#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/markings/multibarrestargs.h"

class QLineEdit;

namespace qs::dlg {

// "Multi-bar Rest": the number to show, digits only.
class MultiBarRestDlg : public TransferDialog {
public:
    MultiBarRestDlg(QWidget* parent, MultiBarRestArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    MultiBarRestArgs& m_args;
    QLineEdit* m_numberToShow;
};

} // namespace qs::dlg
