#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/settings/gotoargs.h"

class QLineEdit;
class QRadioButton;

namespace qs::dlg {

// Go To: "p" or "b" and a number, with Page and Bar buttons that follow the
// letter typed and put their own letter in the text when clicked.
class GotoDlg : public TransferDialog {
    Q_OBJECT

public:
    GotoDlg(QWidget* parent, GotoArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    void TickFromText();
    void TextFromTicks();

    GotoArgs& m_args;
    QLineEdit* m_entry;
    QRadioButton* m_page;
    QRadioButton* m_bar;
};

} // namespace qs::dlg
