#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/settings/mididevicesargs.h"

class QCheckBox;
class QComboBox;

namespace qs::dlg {

// MIDI Devices: the output of the player, the pass-through, the metronome
// and the note player, the recorder's input, and their switches. With all
// output sent to the player's device the other outputs are greyed.
class MidiDeviceDlg : public TransferDialog {
    Q_OBJECT

public:
    MidiDeviceDlg(QWidget* parent, MidiDeviceArgs& args, platform::IUserInteraction& ui);

    // The Default button: the system's default devices, with a word on what it lacks.
    void ChooseDefaults();

protected:
    void DoTransferData(TransferDirection direction) override;
    // Asks before closing on outputs that mix the default device with direct ones.
    bool CanClose() override;

private:
    void EnableOutputs();

    MidiDeviceArgs& m_args;
    QComboBox* m_player;
    QCheckBox* m_sendAll;
    QComboBox* m_passThrough;
    QCheckBox* m_echo;
    QComboBox* m_metronome;
    QCheckBox* m_metronomeOnRecord;
    QCheckBox* m_metronomeOnPlay;
    QComboBox* m_notePlayer;
    QComboBox* m_recorder;
};

} // namespace qs::dlg
