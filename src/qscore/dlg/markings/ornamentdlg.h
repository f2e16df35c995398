#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/markings/ornamentargs.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace qs::dlg {

// Stave, track and horizontal offset of an ornament, a rest sign or a free
// symbol, under the title the record gives.
class OrnamentDlg : public TransferDialog {
    Q_OBJECT

public:
    OrnamentDlg(QWidget* parent, OrnamentArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    OrnamentArgs& m_args;
    QComboBox* m_stave;
    QComboBox* m_track;
    QLineEdit* m_xOffset;
    QLabel* m_units;
};

} // namespace qs::dlg
