#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/settings/aboutargs.h"

class QLabel;

namespace qs::dlg {

// The About box: the program's picture behind its name, its version, and
// three links to the program's web pages that open in the user's browser.
class AboutDlg : public TransferDialog {
    Q_OBJECT

public:
    // The size of the box, in pixels.
    static constexpr int kWidth = 452;
    static constexpr int kHeight = 250;

    AboutDlg(QWidget* parent, AboutArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;
    void paintEvent(QPaintEvent* event) override;

private:
    AboutArgs& m_args;
    QLabel* m_version;
    QLabel* m_info;
    QLabel* m_home;
    QLabel* m_privacy;
    QLabel* m_notice;
};

} // namespace qs::dlg
