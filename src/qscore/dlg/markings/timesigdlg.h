/*
 * Ties two edit lines to the caller's TimeSigArgs, which a transfer reads or writes.
 */
#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/markings/timesigargs.h"

class QLineEdit;

namespace qs::dlg {

// "Time Signature": numerator and denominator, digits only.
class TimeSigDlg : public TransferDialog {
public:
    TimeSigDlg(QWidget* parent, TimeSigArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    // A reference, so the args must outlive the dialog.
    TimeSigArgs& m_args;
    QLineEdit* m_numerator;
    QLineEdit* m_denominator;
};

} // namespace qs::dlg
