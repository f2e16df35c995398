#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/settings/aboutargs.h"

class QLabel;

namespace qs::dlg {

// The About box: the product's name, its version, and links to the
// program's web pages that open in the user's browser.
class AboutDlg : public TransferDialog {
    Q_OBJECT

public:
    AboutDlg(QWidget* parent, AboutArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    AboutArgs& m_args;
    QLabel* m_version;
    QLabel* m_info;
    QLabel* m_home;
    QLabel* m_privacy;
};

} // namespace qs::dlg
