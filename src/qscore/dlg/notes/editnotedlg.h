#pragma once

#include <memory>
#include <vector>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/notes/editnoteargs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

class ValidatedComboBox;

// "Edit Note": every property of one note. The octave, letter, accidental,
// MIDI number and drum always show the same pitch while the user edits.
class EditNoteDlg : public TransferDialog {
    Q_OBJECT

public:
    EditNoteDlg(QWidget* parent, EditNoteArgs& args, platform::IUserInteraction& ui);

    // The controls, for tests that play the user.
    QLineEdit* m_beat;
    QLineEdit* m_playStartOffset;
    QLineEdit* m_durationOffset;
    QLineEdit* m_xOffset;
    QLabel* m_drumLabel;
    QComboBox* m_drum;
    QCheckBox* m_detachBeam;
    QLineEdit* m_velocity;
    QComboBox* m_channel;
    ValidatedComboBox* m_duration;
    QComboBox* m_patch;
    QComboBox* m_track;
    QComboBox* m_stave;
    QComboBox* m_accent;
    QComboBox* m_octave;
    QComboBox* m_noteLetter;
    QLabel* m_midiLabel;
    QLineEdit* m_midi;
    std::vector<QRadioButton*> m_accidentals;
    QCheckBox* m_selectAttached;
    QCheckBox* m_headFlipped;
    QCheckBox* m_drumHead;
    QCheckBox* m_graceNote;
    QCheckBox* m_tripletNote;
    QCheckBox* m_hideTail;
    QCheckBox* m_stemDown;
    QLineEdit* m_afterTouch;

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    void BuildLayout();
    void ConnectPitchFields();
    void InstallValidators();
    // The pitch the Octave, Note and accidental fields give, or -1.
    [[nodiscard]] int PitchFromBoxes() const;
    void SyncFromPitchFields();
    void SyncFromMidi();
    void SyncFromDrum(int midi);
    void ShowPitchAsFields(int midi);
    void SelectDrum(int midi);
    void ApplyDrumHeadRule();

    EditNoteArgs& m_args;
};

} // namespace qs::dlg
