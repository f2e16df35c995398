#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/notes/accidentargs.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qs::dlg {

// "Edit Accidental": moves a note's accidental sideways and shows or hides it.
class AccidentDlg : public TransferDialog {
    Q_OBJECT

public:
    AccidentDlg(QWidget* parent, AccidentArgs& args, platform::IUserInteraction& ui);

    QLineEdit* m_offset;
    QCheckBox* m_showAccidental;
    QLabel* m_units;

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    AccidentArgs& m_args;
};

} // namespace qs::dlg
