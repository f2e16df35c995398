/*
 * Keeps a reference to the caller's args and pointers to the controls that show them, and
 * DoTransferData carries the values across.
 */
#pragma once

#include <vector>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/markings/scaleregionargs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

// "Custom Space": factor, start bar, relative box, reach and stave.
class ScaleRegionDlg : public TransferDialog {
public:
    ScaleRegionDlg(QWidget* parent, ScaleRegionArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    // Held by reference, so the caller's args must outlive the dialog.
    ScaleRegionArgs& m_args;
    QLineEdit* m_factor;
    QLineEdit* m_bar;
    QCheckBox* m_isRelative;
    std::vector<QRadioButton*> m_appliesTo;
    QComboBox* m_stave;
};

} // namespace qs::dlg
