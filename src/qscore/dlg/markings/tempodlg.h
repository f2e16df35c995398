#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/markings/tempoargs.h"

class QLineEdit;

namespace qs::dlg {

// "Edit Tempo": the mark's position as bar:beat:tick and its tempo.
class TempoDlg : public TransferDialog {
public:
    TempoDlg(QWidget* parent, TempoArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    TempoArgs& m_args;
    QLineEdit* m_beat;
    QLineEdit* m_tempo;
};

} // namespace qs::dlg
