#pragma once

#include <string>
#include <vector>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/edit/regionlengthargs.h"

class QLineEdit;
class QRadioButton;

namespace platform::qt {
class QtUserInteraction;
} // namespace platform::qt

namespace qs::dlg {

// "Insert" and "Delete": the length of the region, and whether it applies to
// the current stave or to every stave.
class RegionLengthDlg : public TransferDialog {
public:
    RegionLengthDlg(QWidget* parent, RegionLengthArgs& args, platform::IUserInteraction& ui,
                    const std::string& caption);

    // Makes the interaction run this dialog for the Insert and the Delete region ids.
    static void Register(platform::qt::QtUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    RegionLengthArgs& m_args;
    QLineEdit* m_length;
    std::vector<QRadioButton*> m_staves;
};

} // namespace qs::dlg
