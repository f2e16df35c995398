/*
 * Lets the user pick a device for each MIDI role and warns about a risky mix before closing.
 * DoTransferData moves the choices between the controls and the arguments, while CanClose and
 * ChooseDefaults work on copies, so nothing they do reaches m_args before OK. The "send all"
 * switch drives EnableOutputs, which greys the outputs that no longer have a say.
 */
#include "qscore/dlg/settings/mididevicedlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/stringtable.h"
#include "platform/iuserinteraction.h"
#include "qscore/editors/settings/mididevicechoice.h"

namespace qs::dlg {
namespace {

QComboBox* MakeList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setMinimumWidth(240);
    return list;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* text, const char* name)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

// The list and boxes arrive as children of the dialog; adding them to the group's layouts makes
// them children of the group box. The boxes share one row below the list.
QGroupBox* Group(QWidget* parent, const char* title, QWidget* list, std::initializer_list<QWidget*> boxes)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(list);
    auto* row = new QHBoxLayout;
    for (QWidget* box : boxes) row->addWidget(box);
    layout->addLayout(row);
    return group;
}

} // namespace

MidiDeviceDlg::MidiDeviceDlg(QWidget* parent, MidiDeviceArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "MIDI Devices"),
      m_args(args),
      m_player(MakeList(this, "player")),
      m_sendAll(MakeCheckBox(this, "Send all output to Player Device", "sendAll")),
      m_passThrough(MakeList(this, "passThrough")),
      m_echo(MakeCheckBox(this, "Echo while recording", "echo")),
      m_metronome(MakeList(this, "metronome")),
      m_metronomeOnRecord(MakeCheckBox(this, "Record", "metronomeOnRecord")),
      m_metronomeOnPlay(MakeCheckBox(this, "Play", "metronomeOnPlay")),
      m_notePlayer(MakeList(this, "notePlayer")),
      m_recorder(MakeList(this, "recorder"))
{
    Form()->addRow(Group(this, "Player", m_player, {m_sendAll}));
    Form()->addRow(Group(this, "Pass Through", m_passThrough, {m_echo}));
    Form()->addRow(Group(this, "Metronome", m_metronome, {m_metronomeOnRecord, m_metronomeOnPlay}));
    Form()->addRow("Note Player", m_notePlayer);
    Form()->addRow("Recorder", m_recorder);
    Buttons()->button(QDialogButtonBox::Ok)->setText("Ok");
    // The reset role only places the button and gives it its meaning; a click neither accepts nor
    // rejects the dialog, so the work is done by the connection below.
    QPushButton* defaults = Buttons()->addButton("Default", QDialogButtonBox::ResetRole);
    defaults->setObjectName("Default");
    // Enter means OK wherever the focus is: the dialog opened with the focus
    // on Default, and Enter reset the four outputs.
    defaults->setAutoDefault(false);
    Buttons()->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(defaults, &QPushButton::clicked, this, [this] { ChooseDefaults(); });
    // Handles clicks by the user; the state after loading is set by DoTransferData.
    connect(m_sendAll, &QCheckBox::toggled, this, [this] { EnableOutputs(); });
}

void MidiDeviceDlg::DoTransferData(TransferDirection direction)
{
    TransferCheckBox(m_sendAll, m_args.sendAllToPlayer, direction);
    TransferCheckBox(m_echo, m_args.echoWhileRecording, direction);
    TransferCheckBox(m_metronomeOnRecord, m_args.metronomeOnRecord, direction);
    TransferCheckBox(m_metronomeOnPlay, m_args.metronomeOnPlay, direction);
    TransferComboBox(m_player, m_args.playerDevice, direction);
    TransferComboBox(m_passThrough, m_args.passThroughDevice, direction);
    TransferComboBox(m_metronome, m_args.metronomeDevice, direction);
    TransferComboBox(m_notePlayer, m_args.notePlayerDevice, direction);
    TransferComboBox(m_recorder, m_args.recordDevice, direction);
    // Called explicitly because toggled fires only on a change: loading an unchecked switch into
    // an unchecked box would emit nothing. Greyed lists are still transferred, so their choices
    // are kept while all output goes to the player.
    EnableOutputs();
}

// Returns false to keep the dialog open. Without a mix the base class decides alone; with one, the
// user must answer Yes first, and the base class can still refuse after that.
bool MidiDeviceDlg::CanClose()
{
    // The question is asked of what the controls show, not of the record, which OK has not yet filled.
    MidiDeviceArgs shown = m_args;
    shown.sendAllToPlayer = m_sendAll->isChecked();
    shown.echoWhileRecording = m_echo->isChecked();
    shown.metronomeOnRecord = m_metronomeOnRecord->isChecked();
    shown.metronomeOnPlay = m_metronomeOnPlay->isChecked();
    shown.playerDevice.selIndex = m_player->currentIndex();
    shown.passThroughDevice.selIndex = m_passThrough->currentIndex();
    shown.metronomeDevice.selIndex = m_metronome->currentIndex();
    if (!MixesDefaultAndDirectOutputs(shown)) return TransferDialog::CanClose();
    const auto answer = UserInteraction().MessageBox(
        LoadProgramString(ProductCaptionStringId),
        "Some output devices are set to MIDI Mapper and some are set directly to a device. This may cause a "
        "conflict when recording music.\nContinue ?",
        platform::MessageButtons::YesNo, platform::MessageIcon::Warning);
    return answer == platform::Answer::Yes && TransferDialog::CanClose();
}

// Changes only the selections in the lists, so Cancel still drops the defaults. The message, if
// there is one, appears before any list moves.
void MidiDeviceDlg::ChooseDefaults()
{
    const std::string message = DefaultDevicesMessage(m_args);
    if (!message.empty()) {
        UserInteraction().MessageBox(LoadProgramString(ProductCaptionStringId), message, platform::MessageButtons::Ok,
                                     platform::MessageIcon::None);
    }
    // The defaults are worked out in a copy, and the table below pairs each list with its entry
    // there, so that one loop can apply them.
    MidiDeviceArgs chosen = m_args;
    ChooseDefaultDevices(chosen);
    const std::pair<QComboBox*, const ComboBoxData*> lists[] = {
        {m_player, &chosen.playerDevice},       {m_passThrough, &chosen.passThroughDevice},
        {m_metronome, &chosen.metronomeDevice}, {m_notePlayer, &chosen.notePlayerDevice},
        {m_recorder, &chosen.recordDevice},
    };
    // Only the lists the defaults were found for change.
    const bool outputs = chosen.defaultOutput.has_value();
    // The four outputs stand or fall together on defaultOutput, and the recorder depends on
    // defaultInput. With an output found but no input, for example, the four output lists move and
    // the recorder keeps its choice.
    for (const auto& [list, choice] : lists) {
        const bool isOutput = list != m_recorder;
        if (isOutput ? outputs : chosen.defaultInput.has_value()) list->setCurrentIndex(choice->selIndex);
    }
}

// The player's own list and the recorder stay enabled in both states: the first names the device
// that receives everything, the second is an input.
void MidiDeviceDlg::EnableOutputs()
{
    const bool own = !m_sendAll->isChecked();
    m_passThrough->setEnabled(own);
    m_metronome->setEnabled(own);
    m_notePlayer->setEnabled(own);
}

} // namespace qs::dlg
