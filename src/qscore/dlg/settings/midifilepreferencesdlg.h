#pragma once

#include <vector>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/settings/midifilepreferencesargs.h"

class QCheckBox;
class QRadioButton;

namespace qs::dlg {

// MIDI File Preferences: how an imported file is split into staves.
class MidiFilePreferencesDlg : public TransferDialog {
    Q_OBJECT

public:
    MidiFilePreferencesDlg(QWidget* parent, MidiFilePreferencesArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    MidiFilePreferencesArgs& m_args;
    QCheckBox* m_multipleStaves;
    QCheckBox* m_patchesFromText;
    std::vector<QRadioButton*> m_bass;
};

} // namespace qs::dlg
