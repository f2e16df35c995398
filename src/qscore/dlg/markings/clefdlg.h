#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/markings/clefargs.h"

class QLineEdit;

namespace qs::dlg {

// "Clef": the clef's display size in percent.
class ClefDlg : public TransferDialog {
public:
    ClefDlg(QWidget* parent, ClefArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    ClefArgs& m_args;
    QLineEdit* m_size;
};

} // namespace qs::dlg
