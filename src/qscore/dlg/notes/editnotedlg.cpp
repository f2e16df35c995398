/*
 * Edits one note, keeping several views of its pitch in step: the octave, letter and accidental
 * fields, the MIDI number and the drum list. The constructor builds the controls and connects the
 * pitch ones; DoTransferData copies values to and from m_args and, after a Set, aligns the drum,
 * the drum-head view and the validators. A user's pitch edit enters through one Sync method, which
 * writes the other views. Those writes don't set off the connected signals, so no loop arises. The
 * drum list is indexed by MIDI number, so its item order matters.
 */
#include "qscore/dlg/notes/editnotedlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "qscore/dlg/framework/doubletransfer.h"
#include "qscore/dlg/framework/validatedcombobox.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/dlg/notes/notecolumns.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/notes/accidentalbuttons.h"
#include "qscore/editors/notes/pitchfields.h"
#include "qscore/editors/validators/compositevalidator.h"
#include "qscore/editors/validators/digitsonlyvalidator.h"
#include "qscore/editors/validators/doublerangevalidator.h"
#include "qscore/editors/validators/rangevalidator.h"
#include "qscore/editors/validators/requiredfieldvalidator.h"
#include "qscore/editors/validators/stringlookupvalidator.h"

namespace qs::dlg {
namespace {

QString ToQ(const std::string& text) { return QString::fromStdString(text); }

// Chooses the item without telling the listeners of user choices.
void SelectQuietly(QComboBox* box, int index)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

} // namespace

EditNoteDlg::EditNoteDlg(QWidget* parent, EditNoteArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Edit Note"),
      m_beat(new QLineEdit(this)),
      m_playStartOffset(new QLineEdit(this)),
      m_durationOffset(new QLineEdit(this)),
      m_xOffset(new QLineEdit(this)),
      m_drumLabel(new QLabel("Drum", this)),
      m_drum(NoteColumns::DropDownList(this)),
      m_detachBeam(new QCheckBox("Detach Beam", this)),
      m_velocity(new QLineEdit(this)),
      m_channel(NoteColumns::DropDownList(this)),
      m_duration(new ValidatedComboBox(this, ui)),
      m_patch(NoteColumns::DropDownList(this)),
      m_track(NoteColumns::DropDownList(this)),
      m_stave(NoteColumns::DropDownList(this)),
      m_accent(NoteColumns::DropDownList(this)),
      m_octave(NoteColumns::DropDownList(this)),
      m_noteLetter(NoteColumns::DropDownList(this)),
      m_midiLabel(new QLabel("MIDI", this)),
      m_midi(new QLineEdit(this)),
      m_accidentals(NoteColumns::AccidentalButtons(this)),
      m_selectAttached(new QCheckBox("Select Attached", this)),
      m_headFlipped(new QCheckBox("Head Flipped", this)),
      m_drumHead(new QCheckBox("Drum Head", this)),
      m_graceNote(new QCheckBox("Grace Note", this)),
      m_tripletNote(new QCheckBox("Triplet Note", this)),
      m_hideTail(new QCheckBox("Hide Tail", this)),
      m_stemDown(new QCheckBox("Stem Down", this)),
      m_afterTouch(new QLineEdit(this)),
      m_args(args)
{
    m_duration->setEditable(true);
    // Text typed by hand stays in the edit line and doesn't become a list item.
    m_duration->setInsertPolicy(QComboBox::NoInsert);
    m_duration->setMinimumContentsLength(10);
    BuildLayout();
    ConnectPitchFields();
}

void EditNoteDlg::BuildLayout()
{
    // Shared is given this dialog's controls, so the layout can be built only after the
    // initialisers have made them. The parts set below are the ones this dialog adds or titles
    // itself.
    NoteColumns columns = NoteColumns::Shared(*this);
    columns.moreNoteRows = {{"After Touch", m_afterTouch}};
    columns.midi.label = m_midiLabel;
    columns.accidentalsTitle = "Accidental";
    columns.offsetsTitle = "Adjustments";
    columns.offsetRows = {{"Play Start Offset", m_playStartOffset},
                          {"Duration Offset", m_durationOffset},
                          {"Horizontal Offset", m_xOffset}};
    columns.flags = {m_stemDown,    m_headFlipped, m_drumHead,   m_graceNote,
                     m_tripletNote, m_hideTail,    m_detachBeam, m_selectAttached};
    Form()->addRow(columns.Build(this));
}

void EditNoteDlg::ConnectPitchFields()
{
    // Qt emits activated and clicked for user actions alone, unlike currentIndexChanged and
    // toggled, so values set by the code don't come back here as edits.
    connect(m_octave, &QComboBox::activated, this, [this] { SyncFromPitchFields(); });
    connect(m_noteLetter, &QComboBox::activated, this, [this] { SyncFromPitchFields(); });
    for (auto* button : m_accidentals) connect(button, &QRadioButton::clicked, this, [this] { SyncFromPitchFields(); });
    // Also on Enter, which confirms the dialog right after.
    connect(m_midi, &QLineEdit::editingFinished, this, [this] { SyncFromMidi(); });
    connect(m_drum, &QComboBox::activated, this, [this](int index) { SyncFromDrum(index); });
    connect(m_drumHead, &QCheckBox::clicked, this, [this] { ApplyDrumHeadRule(); });
}

void EditNoteDlg::DoTransferData(TransferDirection direction)
{
    TransferText(m_beat, m_args.beat, direction);
    TransferNumber(m_playStartOffset, m_args.playStartOffset, direction);
    TransferNumber(m_durationOffset, m_args.durationOffset, direction);
    TransferDouble(m_xOffset, m_args.xOffset, direction);
    TransferComboBox(m_drum, m_args.drumList, direction);
    TransferCheckBox(m_detachBeam, m_args.detachBeam, direction);
    TransferNumber(m_velocity, m_args.velocity, direction);
    TransferComboBox(m_channel, m_args.channelList, direction);
    TransferComboBox(m_duration, m_args.durationList, direction);
    TransferComboBox(m_patch, m_args.patchList, direction);
    TransferComboBox(m_track, m_args.trackList, direction);
    TransferComboBox(m_stave, m_args.staveList, direction);
    TransferComboBox(m_accent, m_args.accentList, direction);
    TransferComboBox(m_octave, m_args.octaveList, direction);
    TransferComboBox(m_noteLetter, m_args.noteLetterList, direction);
    TransferNumber(m_midi, m_args.midiPitch, direction);
    TransferRadio(m_accidentals, m_args.accidental, direction);
    TransferCheckBox(m_selectAttached, m_args.selectAttached, direction);
    TransferCheckBox(m_headFlipped, m_args.headFlipped, direction);
    TransferCheckBox(m_drumHead, m_args.drumHead, direction);
    TransferCheckBox(m_graceNote, m_args.graceNote, direction);
    TransferCheckBox(m_tripletNote, m_args.tripletNote, direction);
    TransferCheckBox(m_hideTail, m_args.hideTail, direction);
    TransferCheckBox(m_stemDown, m_args.stemDown, direction);
    TransferText(m_afterTouch, m_args.afterTouch, direction);
    if (direction != TransferDirection::Set) return;
    // The pitch fields win over the drum just transferred: if they give 38 and the list is long
    // enough, item 38 is selected whatever drumList chose.
    if (const int pitch = PitchFromBoxes(); pitch >= 0) SelectDrum(pitch);
    // Setting the check box in code emits no clicked signal, so the rule has to be applied by
    // hand.
    ApplyDrumHeadRule();
    // Several limits come from m_args, so they are set when its values are shown and left alone on
    // Get.
    InstallValidators();
    m_detachBeam->setEnabled(m_args.hasBeam);
    // A long offset shows from its start.
    m_xOffset->setCursorPosition(0);
}

void EditNoteDlg::InstallValidators()
{
    auto& ui = UserInteraction();
    const auto offset = [] { return std::make_shared<RangeValidator>(std::pair{-100, 100}); };
    ValidatorAdaptor::Install(m_playStartOffset, offset(), ui);
    ValidatorAdaptor::Install(m_durationOffset, offset(), ui);
    ValidatorAdaptor::Install(
        m_xOffset, std::make_shared<DoubleRangeValidator>(-m_args.largestXOffset, m_args.largestXOffset), ui);
    // Velocity and MIDI take digits alone: a sign would make the MIDI number
    // read as a change, which one note has no use for.
    const auto digitsFrom0To127 = [] {
        return std::make_shared<RequiredFieldValidator>(
            std::make_shared<DigitsOnlyValidator>(std::make_shared<RangeValidator>(std::pair{0, 127})));
    };
    ValidatorAdaptor::Install(m_velocity, digitsFrom0To127(), ui);
    ValidatorAdaptor::Install(m_midi, digitsFrom0To127(), ui);
    // The numeric limit scales with the crotchet: a crotchet of 480 gives 0 to 7680.
    m_duration->SetValidator(std::make_shared<CompositeValidator>(
        std::vector<std::shared_ptr<Validator>>{std::make_shared<RangeValidator>(std::pair{0, 16 * m_args.crotchet}),
                                                std::make_shared<StringLookupValidator>(m_args.durationList.strings)}));
}

int EditNoteDlg::PitchFromBoxes() const
{
    const auto pitch =
        PitchFromFields(m_args.key, m_octave->currentText().toStdString(), m_noteLetter->currentText().toStdString(),
                        AccidentalOfButton(NoteColumns::CheckedAccidental(m_accidentals)));
    // Fields that give no pitch and a pitch that isn't absolute both become -1, so callers need
    // just the one test, pitch >= 0.
    return pitch && pitch->kind == FieldPitch::Kind::Absolute ? pitch->value : -1;
}

void EditNoteDlg::SyncFromPitchFields()
{
    const int pitch = PitchFromBoxes();
    if (pitch < 0) return;
    SelectDrum(pitch);
    const QString text = QString::number(pitch);
    // setText would move the cursor and clear the undo history, so equal text is left alone.
    if (m_midi->text() != text) m_midi->setText(text);
}

// Takes the typed number to the other views. Empty text, text that gives no fields and a relative
// value leave them untouched; otherwise the number sets the octave, letter and accidental, and
// then the drum.
void EditNoteDlg::SyncFromMidi()
{
    const std::string text = m_midi->text().toStdString();
    if (text.empty()) return;
    const auto fields = FieldsFromMidiText(m_args.key, text);
    if (!fields || !fields->absolute) return;
    ShowPitchAsFields(ParseNumberText(text));
    SelectDrum(ParseNumberText(text));
}

// The item's index is the MIDI number: choosing item 38 writes 38 to the MIDI line and shows its
// octave, letter and accidental.
void EditNoteDlg::SyncFromDrum(int midi)
{
    // Qt uses -1 for no item, which stands for no pitch here.
    if (midi < 0) return;
    const QString text = QString::number(midi);
    if (m_midi->text() != text) m_midi->setText(text);
    ShowPitchAsFields(midi);
}

// Writes the octave, letter and accidental, and leaves the MIDI line and the drum to the caller.
// The spelling depends on the key in m_args. The step serves as a list index, so the letters must
// stand in step order.
void EditNoteDlg::ShowPitchAsFields(int midi)
{
    const auto fields = FieldsFromMidiText(m_args.key, std::to_string(midi));
    if (!fields) return;
    // An octave that isn't in the list gives -1, which leaves the box with no item chosen.
    SelectQuietly(m_octave, m_octave->findText(ToQ(fields->octaveText)));
    SelectQuietly(m_noteLetter, fields->step);
    // ButtonOfAccidental gives a position in m_accidentals, so the buttons must keep the matching
    // order.
    m_accidentals[static_cast<std::size_t>(ButtonOfAccidental(fields->accidental))]->setChecked(true);
}

void EditNoteDlg::SelectDrum(int midi)
{
    // A pitch past the end of the list keeps the current drum: a list of 128 items takes 0 to 127.
    if (midi >= 0 && midi < m_drum->count() && m_drum->currentIndex() != midi) SelectQuietly(m_drum, midi);
}

// Shows the drum list for a drum head and the MIDI line for any other head, one at a time. The
// hidden control is still kept in step with the pitch and still transferred.
void EditNoteDlg::ApplyDrumHeadRule()
{
    const bool drum = m_drumHead->isChecked();
    m_drumLabel->setVisible(drum);
    m_drum->setVisible(drum);
    m_midiLabel->setVisible(!drum);
    m_midi->setVisible(!drum);
    if (const int pitch = PitchFromBoxes(); pitch >= 0) SelectDrum(pitch);
}

} // namespace qs::dlg
