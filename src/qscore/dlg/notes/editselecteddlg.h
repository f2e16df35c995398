#pragma once

#include <vector>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/notes/editselectedargs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace qs::dlg {

class ValidatedComboBox;

// "Edit Selected Notes": every box opens with the value the selected notes
// share, or "[multiple]"; a typed "+n" or "-n" changes each note's own value.
class EditSelectedDlg : public TransferDialog {
    Q_OBJECT

public:
    EditSelectedDlg(QWidget* parent, EditSelectedArgs& args, platform::IUserInteraction& ui);

    // The controls, for tests that play the user.
    ValidatedComboBox* m_beat;
    QCheckBox* m_detachBeam;
    ValidatedComboBox* m_velocity;
    QComboBox* m_channel;
    ValidatedComboBox* m_duration;
    QComboBox* m_patch;
    QComboBox* m_track;
    QComboBox* m_stave;
    QComboBox* m_accent;
    QLabel* m_drumLabel;
    ValidatedComboBox* m_drum;
    ValidatedComboBox* m_octave;
    ValidatedComboBox* m_noteLetter;
    ValidatedComboBox* m_midi;
    std::vector<QRadioButton*> m_accidentals;
    QCheckBox* m_selectAttached;
    QCheckBox* m_stemDown;
    QCheckBox* m_headFlipped;
    QCheckBox* m_drumHead;
    QCheckBox* m_tripletNote;
    QCheckBox* m_graceNote;
    ValidatedComboBox* m_xOffset;
    ValidatedComboBox* m_playStart;
    ValidatedComboBox* m_durationOffset;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void DoTransferData(TransferDirection direction) override;
    bool CanClose() override;

private:
    void BuildLayout();
    void ConnectPitchFields();
    void InstallValidators();
    // What leaving the Octave, Note or MIDI box does, with a text its
    // validator accepts.
    void BoxLeft(ValidatedComboBox* box);
    // Octave, Note or an accidental changed; when Octave or Note was left
    // beside a change, "[multiple]" in either becomes "+0".
    void SyncFromPitchFields(bool left);
    void SyncFromMidi();
    void SyncFromDrum();
    void SyncDrum(const std::string& text);
    void ShowFieldText(QComboBox* box, const std::string& text);
    void UpdateEnablers();
    // The box's text, when its validator accepts it.
    [[nodiscard]] bool HasValidText(ValidatedComboBox* box) const;

    EditSelectedArgs& m_args;
};

} // namespace qs::dlg
