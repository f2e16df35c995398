#pragma once

#include <array>
#include <vector>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/settings/displaypreferencesargs.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

// Display Preferences: line thicknesses, spacing, bar numbering, which MIDI
// events show, and the drawing switches. The fields a choice does not use
// are greyed.
class DisplayPreferencesDlg : public TransferDialog {
    Q_OBJECT

public:
    DisplayPreferencesDlg(QWidget* parent, DisplayPreferencesArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    void AddSpacingFields();
    void AddBarNumberFields();
    void AddMidiEventFields();
    void AddSwitches();
    void EnableFields();
    void ShowTabMatrixTip();

    DisplayPreferencesArgs& m_args;
    std::array<QLineEdit*, 11> m_spacing{};
    QLineEdit* m_startBar{};
    QLineEdit* m_numberFrom{};
    std::vector<QRadioButton*> m_numbering;
    QLineEdit* m_every{};
    QLineEdit* m_text{};
    QCheckBox* m_midiEvents{};
    std::vector<QRadioButton*> m_eventChoice;
    QLineEdit* m_event{};
    QCheckBox* m_tabMatrix{};
    QCheckBox* m_layoutMarks{};
    QCheckBox* m_squareTriplets{};
    QCheckBox* m_cancelKeySigs{};
    QCheckBox* m_oldFonts{};
};

} // namespace qs::dlg
