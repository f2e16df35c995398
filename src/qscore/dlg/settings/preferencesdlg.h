#pragma once

#include <vector>

#include "qscore/context/dialogargs/preferencesargs.h"
#include "qscore/dlg/framework/transferdialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

// User Preferences: units, patch numbering, note-name language, the editing
// and playing switches, the recent-file count, scroll steps and templates.
class PreferencesDlg : public TransferDialog {
    Q_OBJECT

public:
    PreferencesDlg(QWidget* parent, data::PreferencesArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    QCheckBox* AddCheckBox(const char* text);

    data::PreferencesArgs& m_args;
    std::vector<QRadioButton*> m_units;
    std::vector<QRadioButton*> m_patches;
    std::vector<QRadioButton*> m_language;
    std::vector<QCheckBox*> m_switches;
    QLineEdit* m_recentFiles;
    // Travels with the record but is not shown.
    QLineEdit* m_undoListSize;
    QLineEdit* m_xScroll;
    QLineEdit* m_yScroll;
};

} // namespace qs::dlg
