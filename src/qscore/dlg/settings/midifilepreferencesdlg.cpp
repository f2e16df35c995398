/*
 * Offers two switches and one three-way choice for importing MIDI files, and passes them to and
 * from the arguments in DoTransferData.
 */
#include "qscore/dlg/settings/midifilepreferencesdlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>

#include "qscore/dlg/framework/radiogroup.h"

namespace qs::dlg {

MidiFilePreferencesDlg::MidiFilePreferencesDlg(QWidget* parent, MidiFilePreferencesArgs& args,
                                               platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "MIDI File Preferences"),
      m_args(args),
      m_multipleStaves(new QCheckBox("Create Multiple Staves", this)),
      m_patchesFromText(new QCheckBox("Patches from Text", this))
{
    // The caption doubles as the object name, so rewording it also changes the name by which the
    // box can be found.
    m_multipleStaves->setObjectName(m_multipleStaves->text());
    m_patchesFromText->setObjectName(m_patchesFromText->text());
    Form()->addRow(m_multipleStaves);
    Form()->addRow(m_patchesFromText);
    const RadioGroup bass = MakeRadioGroup(this, "Change Stave to Bass",
                                           {"Select by Track Name", "Select by Average Note Pitch", "Leave Alone"});
    // Only the buttons are kept, for the transfer; the box around them goes into the form. Their
    // order matters, since bassSelection stands for a place in this list.
    m_bass = bass.buttons;
    Form()->addRow(bass.box);
}

void MidiFilePreferencesDlg::DoTransferData(TransferDirection direction)
{
    TransferCheckBox(m_multipleStaves, m_args.createMultipleStaves, direction);
    TransferCheckBox(m_patchesFromText, m_args.patchesFromText, direction);
    TransferRadio(m_bass, m_args.bassSelection, direction);
}

} // namespace qs::dlg
