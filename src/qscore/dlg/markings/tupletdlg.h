#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/markings/tupletargs.h"

class QCheckBox;
class QLineEdit;

namespace qs::dlg {

// "Tuplet": number of notes and span, digits only, and the Visible box.
class TupletDlg : public TransferDialog {
public:
    TupletDlg(QWidget* parent, TupletArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    TupletArgs& m_args;
    QLineEdit* m_noOfNotes;
    QLineEdit* m_span;
    QCheckBox* m_visible;
};

} // namespace qs::dlg
