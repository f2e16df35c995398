#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/staves/edittrackargs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace qs::dlg {

class TColourControl;

// Edit Track: the track's title, instrument, flags, selection, channel,
// patch, pitch offset, velocity and colour, with its counts of notes,
// beams, ties and slurs. The instrument list and the patch number follow
// each other.
class EditTrackDlg : public TransferDialog {
    Q_OBJECT

public:
    EditTrackDlg(QWidget* parent, EditTrackArgs& args, platform::IUserInteraction& ui);

    // What choosing an instrument and leaving the patch field do.
    void InstrumentChosen(int index);
    void PatchEdited();

protected:
    void DoTransferData(TransferDirection direction) override;
    // The title; the record's conversion then checks the numbers.
    bool CanClose() override;

private:
    void ChooseColour();
    [[nodiscard]] int PatchShift() const { return m_args.oneBasedPatches ? 1 : 0; }

    EditTrackArgs& m_args;
    QLineEdit* m_title;
    QComboBox* m_instrument;
    QCheckBox* m_visible;
    QCheckBox* m_editable;
    QCheckBox* m_printable;
    QCheckBox* m_selected;
    QCheckBox* m_selectNotes;
    QLineEdit* m_channel;
    QLineEdit* m_patch;
    QLineEdit* m_pitchOffset;
    QLineEdit* m_velocity;
    TColourControl* m_colour;
    QLabel* m_notes;
    QLabel* m_beams;
    QLabel* m_ties;
    QLabel* m_slurs;
};

} // namespace qs::dlg
