#pragma once

#include <vector>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/markings/regionargs.h"

class QRadioButton;

namespace qs::dlg {

// "Repeat Region": the ending's number as one of "None", "1" to "4".
class RegionDlg : public TransferDialog {
public:
    RegionDlg(QWidget* parent, RegionArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    RegionArgs& m_args;
    std::vector<QRadioButton*> m_numbers;
};

} // namespace qs::dlg
