#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/markings/keysigargs.h"

class QComboBox;
class QLineEdit;

namespace qs::dlg {

// The key, stave and play start offset of a key signature.
class KeySigDlg : public TransferDialog {
    Q_OBJECT

public:
    KeySigDlg(QWidget* parent, KeySigArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    KeySigArgs& m_args;
    QComboBox* m_keySig;
    QComboBox* m_stave;
    QLineEdit* m_playStartOffset;
};

} // namespace qs::dlg
