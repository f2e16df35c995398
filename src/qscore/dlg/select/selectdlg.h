#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/select/selectargs.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

class ValidatedComboBox;

// The Select dialog: which beats, pitches, track, stave, duration and patch
// to select. Each pitch is shown twice, as octave, letter and accidental and
// as a MIDI value; a change the user makes to either brings the other into step.
class SelectDlg : public TransferDialog {
    Q_OBJECT

public:
    SelectDlg(QWidget* parent, SelectArgs& args, platform::IUserInteraction& ui);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    // The controls of the lowest or of the highest pitch.
    struct PitchControls {
        QComboBox* octave{nullptr};
        QLabel* pitchLabel{nullptr};
        QComboBox* pitch{nullptr};
        // Fl, Sh, Nat, Dbl Fl, Dbl Sh.
        std::vector<QRadioButton*> accidentals;
        ValidatedComboBox* midiValue{nullptr};
        // The pitch was last given by its MIDI value, typed or chosen.
        bool byMidi{false};
    };

    QGroupBox* MakePitchGroup(const char* title, PitchControls& controls);
    void ConnectPitchGroup(PitchControls& controls);
    // The MIDI value text of the octave, letter and accidental shown.
    [[nodiscard]] std::string MidiTextOfFields(const PitchControls& controls) const;
    // Shows that value in the MIDI value box.
    void RecomputeMidiValue(PitchControls& controls);
    // The octave, letter and accidental of the MIDI value typed or chosen.
    void MidiValueChanged(PitchControls& controls);
    // Each pitch's octave, letter and accidental take the MIDI value shown
    // where the two differ.
    void BringFieldsIntoStep();
    // The letter, accidentals and their label wait until an octave is chosen.
    void UpdateEnabling(PitchControls& controls);

    SelectArgs& m_args;
    QLineEdit* m_lowBeat;
    QLineEdit* m_highBeat;
    PitchControls m_low;
    PitchControls m_high;
    QComboBox* m_tracks;
    QComboBox* m_staves;
    QComboBox* m_duration;
    QComboBox* m_patch;
    QCheckBox* m_addToSelection;
};

} // namespace qs::dlg
