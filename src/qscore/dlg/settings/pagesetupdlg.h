#pragma once

#include <array>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/settings/pagesetupargs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

// The song's paper, its orientation and its margins. Choosing a paper or an
// orientation fills in the size; a size typed that no paper has is "Custom".
class PageSetupDlg : public TransferDialog {
    Q_OBJECT

public:
    PageSetupDlg(QWidget* parent, PageSetupArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    void ShowChosenPaper();
    void TurnPaper();
    void NameTypedPaper();
    [[nodiscard]] bool IsLandscape() const;

    PageSetupArgs& m_args;
    QComboBox* m_paper;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    QLineEdit* m_width;
    QLineEdit* m_height;
    std::array<QLineEdit*, 4> m_margins{};
    std::array<QLabel*, 6> m_units{};
};

} // namespace qs::dlg
