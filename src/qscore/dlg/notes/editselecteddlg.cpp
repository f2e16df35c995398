/*
 * Edits many notes at once, so a field may hold a plain value, a signed change such as "+2", or
 * the entry for differing values. DoTransferData fills the boxes from m_args, then aligns the
 * drum, installs the validators and sets what is enabled; on Get it copies them back. The octave,
 * note, accidental, MIDI and drum controls are views of one pitch. An edit reaches a Sync method
 * through activated or clicked, or through eventFilter and CanClose by way of BoxLeft. The Sync
 * methods write the other views without raising those signals, then UpdateEnablers reads the
 * resulting texts.
 */
#include "qscore/dlg/notes/editselecteddlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/numbertext.h"
#include "qscore/dlg/framework/validatedcombobox.h"
#include "qscore/dlg/notes/notecolumns.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/notes/accidentalbuttons.h"
#include "qscore/editors/notes/pitchfields.h"
#include "qscore/editors/validators/compositevalidator.h"
#include "qscore/editors/validators/rangevalidator.h"
#include "qscore/editors/validators/regexvalidator.h"
#include "qscore/editors/validators/stringlookupvalidator.h"

namespace qs::dlg {
namespace {

QString ToQ(const std::string& text) { return QString::fromStdString(text); }

// The sign alone decides: "-3" is a change by -3 and not the value -3, while "3" is a plain value.
// Empty text is no change.
bool IsChange(const std::string& text) { return text.starts_with('+') || text.starts_with('-'); }

ValidatedComboBox* EditableBox(QWidget* parent, platform::IUserInteraction& ui, bool sorted = false)
{
    auto* box = new ValidatedComboBox(parent, ui);
    box->setEditable(true);
    // Sorted boxes take typed text into the list at its alphabetical place; the others keep it in
    // the edit line alone.
    box->setInsertPolicy(sorted ? QComboBox::InsertAlphabetically : QComboBox::NoInsert);
    box->setMinimumContentsLength(14);
    // The width follows the 14 characters set above and not the longest item, so a long entry
    // doesn't stretch the box.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

// The range runs below zero because a negative number is a change: a limit of 127 gives -127 to
// 127.
std::shared_ptr<Validator> RangeOrListed(int limit, const std::vector<std::string>& listed)
{
    return std::make_shared<CompositeValidator>(std::vector<std::shared_ptr<Validator>>{
        std::make_shared<RangeValidator>(std::pair{-limit, limit}), std::make_shared<StringLookupValidator>(listed)});
}

std::vector<std::string> Items(const QComboBox* box)
{
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
    return items;
}

} // namespace

EditSelectedDlg::EditSelectedDlg(QWidget* parent, EditSelectedArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Edit Selected Notes"),
      m_beat(EditableBox(this, ui)),
      m_detachBeam(new QCheckBox("Detach Beam", this)),
      m_velocity(EditableBox(this, ui)),
      m_channel(NoteColumns::DropDownList(this)),
      m_duration(EditableBox(this, ui)),
      m_patch(NoteColumns::DropDownList(this)),
      m_track(NoteColumns::DropDownList(this)),
      m_stave(NoteColumns::DropDownList(this)),
      m_accent(NoteColumns::DropDownList(this)),
      m_drumLabel(new QLabel("Drum", this)),
      m_drum(EditableBox(this, ui)),
      m_octave(EditableBox(this, ui)),
      m_noteLetter(EditableBox(this, ui)),
      m_midi(EditableBox(this, ui)),
      m_accidentals(NoteColumns::AccidentalButtons(this)),
      m_selectAttached(new QCheckBox("Select attached notes", this)),
      m_stemDown(new QCheckBox("Stem down", this)),
      m_headFlipped(new QCheckBox("Head Flipped", this)),
      m_drumHead(new QCheckBox("Drum Head", this)),
      m_tripletNote(new QCheckBox("Triplet Note", this)),
      m_graceNote(new QCheckBox("Grace Note", this)),
      m_xOffset(EditableBox(this, ui, true)),
      m_playStart(EditableBox(this, ui, true)),
      m_durationOffset(EditableBox(this, ui, true)),
      m_args(args)
{
    BuildLayout();
    ConnectPitchFields();
}

void EditSelectedDlg::BuildLayout()
{
    NoteColumns columns = NoteColumns::Shared(*this);
    columns.offsetsTitle = "Offsets";
    columns.offsetRows = {{"Horizontal", m_xOffset}, {"Play Start", m_playStart}, {"Duration", m_durationOffset}};
    columns.flags = {m_stemDown, m_headFlipped, m_drumHead, m_tripletNote, m_graceNote, m_detachBeam, m_selectAttached};
    Form()->addRow(columns.Build(this));
}

void EditSelectedDlg::ConnectPitchFields()
{
    // A box is acted on when the user leaves it, changed or not: the edit's
    // own signal says nothing of a box left as it was, and "+0" waits for that.
    for (ValidatedComboBox* box : {m_octave, m_noteLetter, m_midi}) box->installEventFilter(this);
    // False says the box hasn't been left yet, so picking a change here doesn't turn the entry
    // beside it into "+0".
    for (ValidatedComboBox* box : {m_octave, m_noteLetter})
        connect(box, &QComboBox::activated, this, [this] { SyncFromPitchFields(false); });
    for (auto* button : m_accidentals)
        connect(button, &QRadioButton::clicked, this, [this] { SyncFromPitchFields(false); });
    connect(m_midi, &QComboBox::activated, this, [this] { SyncFromMidi(); });
    connect(m_drum, &QComboBox::activated, this, [this] { SyncFromDrum(); });
    connect(m_drumHead, &QCheckBox::clicked, this, [this] { UpdateEnablers(); });
}

void EditSelectedDlg::DoTransferData(TransferDirection direction)
{
    auto& data = m_args.data;
    TransferComboBox(m_beat, m_args.beatList, direction);
    TransferCheckBox(m_detachBeam, data.detachBeam, direction);
    TransferComboBox(m_velocity, m_args.velocityList, direction);
    TransferComboBox(m_channel, m_args.channelList, direction);
    TransferComboBox(m_duration, m_args.durationList, direction);
    TransferComboBox(m_patch, m_args.patchList, direction);
    TransferComboBox(m_track, m_args.trackList, direction);
    TransferComboBox(m_stave, m_args.staveList, direction);
    TransferComboBox(m_accent, m_args.accentList, direction);
    TransferComboBox(m_drum, m_args.drumList, direction);
    TransferComboBox(m_octave, m_args.octaveList, direction);
    TransferComboBox(m_noteLetter, m_args.noteLetterList, direction);
    TransferComboBox(m_midi, m_args.midiList, direction);
    TransferRadio(m_accidentals, data.accidentIndex, direction);
    TransferCheckBox(m_selectAttached, data.selectAttached, direction);
    TransferOptionalCheckBox(m_stemDown, data.isStemDown, direction);
    TransferOptionalCheckBox(m_headFlipped, data.isHeadFlipped, direction);
    TransferOptionalCheckBox(m_drumHead, data.isDrumNote, direction);
    TransferOptionalCheckBox(m_tripletNote, data.isTriplet, direction);
    TransferOptionalCheckBox(m_graceNote, data.isGraceNote, direction);
    TransferComboBox(m_xOffset, m_args.xOffsetList, direction);
    TransferComboBox(m_playStart, m_args.playStartList, direction);
    TransferComboBox(m_durationOffset, m_args.durationOffsetList, direction);
    if (direction == TransferDirection::Get) {
        data.isAccent = false;
        return;
    }
    // SyncDrum may add an item to the drum list, and InstallValidators copies the items as they
    // are then, so the two must stay in this order, after the transfers have filled the boxes.
    SyncDrum(m_midi->currentText().toStdString());
    InstallValidators();
    UpdateEnablers();
}

void EditSelectedDlg::InstallValidators()
{
    m_beat->SetValidator(std::make_shared<RegexValidator>(kBeatPattern, kBeatInputPattern, "Invalid beat value"));
    m_velocity->SetValidator(RangeOrListed(127, Items(m_velocity)));
    m_duration->SetValidator(RangeOrListed(16 * m_args.crotchet, Items(m_duration)));
    m_drum->SetValidator(RangeOrListed(127, Items(m_drum)));
    m_octave->SetValidator(RangeOrListed(10, Items(m_octave)));
    m_noteLetter->SetValidator(RangeOrListed(127, Items(m_noteLetter)));
    m_midi->SetValidator(RangeOrListed(127, Items(m_midi)));
}

// Qt gives an editable combo box the focus in place of its line edit, so a filter on the box
// itself sees the user leave it. The event is only watched here and still goes on to the base
// class.
bool EditSelectedDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A box's own list opening takes the focus without the user leaving the box.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (auto* box = qobject_cast<ValidatedComboBox*>(watched)) BoxLeft(box);
    }
    return TransferDialog::eventFilter(watched, event);
}

// Spreads the text of a box the user is done with. Text its validator refuses goes no further, and
// boxes other than octave, note and MIDI need no action; the drum box reacts to activated alone.
void EditSelectedDlg::BoxLeft(ValidatedComboBox* box)
{
    if (!HasValidText(box)) return;
    if (box == m_midi) {
        SyncFromMidi();
    } else if (box == m_octave || box == m_noteLetter) {
        SyncFromPitchFields(true);
    }
}

// The focus widget is looked up across the whole application, so the box must also be found inside
// this dialog before it is used.
bool EditSelectedDlg::CanClose()
{
    // Enter closes the dialog without the box being left: what was typed in
    // it still reaches the other pitch boxes, which are what the notes read.
    if (auto* box = qobject_cast<ValidatedComboBox*>(QApplication::focusWidget()); box != nullptr && isAncestorOf(box))
        BoxLeft(box);
    return TransferDialog::CanClose();
}

bool EditSelectedDlg::HasValidText(ValidatedComboBox* box) const
{
    const auto& validator = box->GetValidator();
    return !validator || validator->IsValid(box->currentText().toStdString());
}

// Turns octave, note and accidental into one MIDI text and, for an absolute pitch, selects the
// matching drum. If the fields give no pitch, the MIDI box keeps its text, but the enablers are
// still updated.
void EditSelectedDlg::SyncFromPitchFields(bool left)
{
    // A change typed in one box leaves the other part of each note's pitch
    // as it is: "[multiple]" beside it becomes that change, "+0".
    if (left &&
        (IsChange(m_octave->currentText().toStdString()) || IsChange(m_noteLetter->currentText().toStdString()))) {
        // Has to come before the pitch is worked out: octave "+1" beside note "[multiple]" is then
        // read as "+1" and "+0".
        for (ValidatedComboBox* box : {m_octave, m_noteLetter}) {
            if (box->currentText() == QString(kMultipleEntry)) ShowFieldText(box, "+0");
        }
    }
    const auto pitch =
        PitchFromFields(m_args.key, m_octave->currentText().toStdString(), m_noteLetter->currentText().toStdString(),
                        AccidentalOfButton(NoteColumns::CheckedAccidental(m_accidentals)));
    if (pitch) {
        std::string text;
        switch (pitch->kind) {
        case FieldPitch::Kind::Relative:
            // The sign has to be in the text: a bare 12 would be read back as pitch 12 and not as
            // a rise of 12.
            text = SignedNumberText(pitch->value);
            break;
        case FieldPitch::Kind::Multiple:
            text = kMultipleEntry;
            break;
        case FieldPitch::Kind::Absolute:
            text = std::to_string(pitch->value);
            SyncDrum(text);
            break;
        }
        if (m_midi->currentText().toStdString() != text) ShowFieldText(m_midi, text);
    }
    UpdateEnablers();
}

// Spreads the MIDI text to octave and note. Only an absolute number also sets the accidental and
// the drum; a change leaves both as they are. Empty text, or text that gives no fields, changes
// nothing.
void EditSelectedDlg::SyncFromMidi()
{
    const std::string text = m_midi->currentText().toStdString();
    if (text.empty()) return;
    if (text == kMultipleEntry) {
        ShowFieldText(m_octave, kMultipleEntry);
        ShowFieldText(m_noteLetter, kMultipleEntry);
        UpdateEnablers();
        return;
    }
    const auto fields = FieldsFromMidiText(m_args.key, text);
    if (!fields) return;
    ShowFieldText(m_octave, fields->octaveText);
    ShowFieldText(m_noteLetter, fields->noteText);
    if (fields->absolute) {
        m_accidentals[static_cast<std::size_t>(ButtonOfAccidental(fields->accidental))]->setChecked(true);
        SyncDrum(text);
    }
    UpdateEnablers();
}

// Takes the item's index as the MIDI number and lets SyncFromMidi carry it on: the drum at index
// 36 puts "36" in the MIDI box. Text that matches no item changes nothing.
void EditSelectedDlg::SyncFromDrum()
{
    const std::string text = m_drum->currentText().toStdString();
    // The entry for differing values may sit in the list too, where its index would pass for a
    // pitch, so it is tested by its text first.
    if (text == kMultipleEntry) {
        ShowFieldText(m_midi, kMultipleEntry);
    } else {
        const int index = m_drum->findText(ToQ(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) return;
        ShowFieldText(m_midi, std::to_string(index));
    }
    SyncFromMidi();
}

// Looks for the text as an item first and then as a number used as an index: "36" selects item 36
// unless some item reads just "36". A number outside the list leaves the selection alone.
void EditSelectedDlg::SyncDrum(const std::string& text)
{
    const QSignalBlocker blocker(m_drum);
    const int exact = m_drum->findText(ToQ(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (exact >= 0) {
        m_drum->setCurrentIndex(exact);
    } else if (text == kMultipleEntry) {
        // Added when first needed; later calls find it by the exact match above. It goes at the
        // end so that the indexes of the drums, which serve as MIDI numbers, don't shift.
        m_drum->addItem(ToQ(kMultipleEntry));
        m_drum->setCurrentIndex(m_drum->count() - 1);
    } else if (const int n = ParseNumberText(text); n >= 0 && n < m_drum->count()) {
        m_drum->setCurrentIndex(n);
    }
}

// Shows the text, selecting the item that has it where there is one.
void EditSelectedDlg::ShowFieldText(QComboBox* box, const std::string& text)
{
    const QSignalBlocker blocker(box);
    const int index = box->findText(ToQ(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Without a matching item the index keeps its old value while the text changes, so read these
    // boxes by currentText and not by currentIndex.
    if (index >= 0) box->setCurrentIndex(index);
    if (box->isEditable()) box->setEditText(ToQ(text));
}

void EditSelectedDlg::UpdateEnablers()
{
    // A partly checked box counts too, so the drum box is off only when Drum Head is clear.
    const bool drum = m_drumHead->checkState() != Qt::Unchecked;
    m_drum->setEnabled(drum);
    m_drumLabel->setEnabled(drum);
    // The accidental buttons need a definite octave and letter: "4" and "C" enable them, while
    // "+1" or the entry for differing values in either box disables them.
    const auto plain = [](const QComboBox* box) {
        const std::string text = box->currentText().toStdString();
        return !IsChange(text) && text != kMultipleEntry;
    };
    const bool accidentals = plain(m_octave) && plain(m_noteLetter);
    for (auto* button : m_accidentals) button->setEnabled(accidentals);
}

} // namespace qs::dlg
