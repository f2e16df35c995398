#pragma once

#include <vector>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/edit/quantiseargs.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace qs::dlg {

// "Quantise": whether starts move to the grid, what happens to lengths, and
// the grid as a note value (chosen from the list or typed).
class QuantiseDlg : public TransferDialog {
public:
    QuantiseDlg(QWidget* parent, QuantiseArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    QuantiseArgs& m_args;
    QCheckBox* m_adjustPosition;
    std::vector<QRadioButton*> m_noteLengths;
    QComboBox* m_value;
};

} // namespace qs::dlg
