#pragma once

#include <vector>

#include "common/logfont.h"
#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/staves/stavetitleargs.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

// Stave Titles: one stave's title with where every title stands, its font,
// whether it repeats on every page and how much of it shows after page 1.
class StaveTitleDlg : public TransferDialog {
    Q_OBJECT

public:
    StaveTitleDlg(QWidget* parent, StaveTitleArgs& args, platform::IUserInteraction& ui);

    // The font the chooser left, which the record takes only on OK.
    [[nodiscard]] const LogFont& ChosenFont() const { return m_font; }

protected:
    void DoTransferData(TransferDirection direction) override;
    // The title; the record's conversion then checks the count.
    bool CanClose() override;

private:
    StaveTitleArgs& m_args;
    LogFont m_font;
    QLineEdit* m_title;
    std::vector<QRadioButton*> m_position;
    QCheckBox* m_repeat;
    QLineEdit* m_count;
};

} // namespace qs::dlg
