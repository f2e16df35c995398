#include "qscore/dlg/select/selectdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>

#include "qscore/base/midinumbers.h"
#include "qscore/dlg/framework/validatedcombobox.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/editors/select/selectcommand.h"
#include "qscore/editors/validators/compositevalidator.h"
#include "qscore/editors/validators/rangevalidator.h"
#include "qscore/editors/validators/regexvalidator.h"
#include "qscore/editors/validators/stringlookupvalidator.h"

namespace qs::dlg {
namespace {

constexpr const char* kSelectBeatPattern = R"(^(\d+(:\d+){0,2})?$)";
constexpr const char* kSelectBeatInputPattern = R"(^\d+(:\d+|:){0,2}$)";

std::string TextOf(const QComboBox* box) { return box->currentText().toStdString(); }

// Shows the text, selecting the item that has it; an editable box shows any text.
void ShowText(QComboBox* box, const std::string& text)
{
    const int index = box->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        box->setCurrentIndex(index);
    } else if (box->isEditable()) {
        box->setEditText(QString::fromStdString(text));
    }
}

// Checks the button of the index and unchecks the others, each only when its
// state differs; an index of no button leaves all unchecked, which an
// exclusive group only allows with its exclusivity lifted for the change.
void CheckExactly(const std::vector<QRadioButton*>& group, int index)
{
    for (std::size_t i = 0; i < group.size(); ++i) {
        const bool wanted = static_cast<int>(i) == index;
        if (group[i]->isChecked() == wanted) continue;
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(wanted);
        group[i]->setAutoExclusive(true);
    }
}

// The accidental the buttons give, asked in the order Sh, Fl, Nat, Dbl Sh, Dbl Fl.
SharpOrFlat CheckedAccidental(const std::vector<QRadioButton*>& group)
{
    for (const SharpOrFlat accidental : {SharpOrFlat::Sharp, SharpOrFlat::Flat, SharpOrFlat::Natural,
                                         SharpOrFlat::DoubleSharp, SharpOrFlat::DoubleFlat}) {
        if (group[static_cast<std::size_t>(IndexOfAccidental(accidental))]->isChecked()) return accidental;
    }
    return SharpOrFlat::None;
}

void TransferAccidentals(const std::vector<QRadioButton*>& group, int& index, TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        CheckExactly(group, index);
    } else {
        TransferRadio(group, index, direction);
    }
}

} // namespace

SelectDlg::SelectDlg(QWidget* parent, SelectArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Select"),
      m_args(args),
      m_lowBeat(new QLineEdit(this)),
      m_highBeat(new QLineEdit(this)),
      m_tracks(new QComboBox(this)),
      m_staves(new QComboBox(this)),
      m_duration(new QComboBox(this)),
      m_patch(new QComboBox(this)),
      m_addToSelection(new QCheckBox("Add to existing selection", this))
{
    auto* beats = new QGroupBox("Beat", this);
    auto* beatRows = new QFormLayout(beats);
    beatRows->addRow("Lowest", m_lowBeat);
    beatRows->addRow("Highest", m_highBeat);
    Form()->addRow(beats);

    auto* pitches = new QGroupBox("Pitch", this);
    auto* pitchRow = new QHBoxLayout(pitches);
    pitchRow->addWidget(MakePitchGroup("Lowest", m_low));
    pitchRow->addWidget(MakePitchGroup("Highest", m_high));
    Form()->addRow(pitches);

    auto* lists = new QGridLayout;
    const auto addList = [&](const char* title, QComboBox* box, int row, int column) {
        auto* group = new QGroupBox(title, this);
        (new QHBoxLayout(group))->addWidget(box);
        lists->addWidget(group, row, column);
    };
    addList("Tracks", m_tracks, 0, 0);
    addList("Staves", m_staves, 0, 1);
    addList("Duration", m_duration, 1, 0);
    addList("Patch", m_patch, 1, 1);
    Form()->addRow(lists);
    Form()->addRow(m_addToSelection);

    ValidatorAdaptor::Install(
        m_lowBeat,
        std::make_shared<RegexValidator>(kSelectBeatPattern, kSelectBeatInputPattern, "Invalid low beat value"), ui);
    ValidatorAdaptor::Install(
        m_highBeat,
        std::make_shared<RegexValidator>(kSelectBeatPattern, kSelectBeatInputPattern, "Invalid high beat value"), ui);
    ConnectPitchGroup(m_low);
    ConnectPitchGroup(m_high);
}

QGroupBox* SelectDlg::MakePitchGroup(const char* title, PitchControls& controls)
{
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    controls.octave = new QComboBox(group);
    controls.pitchLabel = new QLabel("Pitch", group);
    controls.pitch = new QComboBox(group);
    controls.midiValue = new ValidatedComboBox(group, UserInteraction());
    controls.midiValue->setEditable(true);
    controls.midiValue->setInsertPolicy(QComboBox::NoInsert);
    // The buttons of one pitch exclude each other, not those of the other pitch.
    auto* buttons = new QWidget(group);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    for (const char* text : {"Fl", "Sh", "Nat", "Dbl Fl", "Dbl Sh"}) {
        controls.accidentals.push_back(new QRadioButton(text, buttons));
        buttonRow->addWidget(controls.accidentals.back());
    }
    grid->addWidget(new QLabel("Octave", group), 0, 0);
    grid->addWidget(controls.octave, 0, 1);
    grid->addWidget(controls.pitchLabel, 1, 0);
    grid->addWidget(controls.pitch, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    grid->addWidget(new QLabel("MIDI Value", group), 3, 0);
    grid->addWidget(controls.midiValue, 3, 1);
    return group;
}

void SelectDlg::ConnectPitchGroup(PitchControls& controls)
{
    // Only what the user does moves the other fields: programmatic changes
    // emit none of these, so the two sides cannot set each other in turn.
    PitchControls* side = &controls;
    const auto byFields = [this, side] {
        side->byMidi = false;
        RecomputeMidiValue(*side);
    };
    for (QComboBox* box : {controls.octave, controls.pitch}) {
        connect(box, &QComboBox::activated, this, byFields);
        box->installEventFilter(this);
    }
    for (QRadioButton* button : controls.accidentals) connect(button, &QRadioButton::clicked, this, byFields);
    connect(controls.midiValue, &QComboBox::activated, this, [this, side] {
        side->byMidi = TextOf(side->midiValue) != kAllEntry;
        MidiValueChanged(*side);
    });
    connect(controls.midiValue->lineEdit(), &QLineEdit::textEdited, this,
            [side](const QString& text) { side->byMidi = text.toStdString() != kAllEntry; });
    // The box, not its edit, has the focus while the user types in it.
    controls.midiValue->installEventFilter(this);
}

bool SelectDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A box's own list opening takes the focus without the user leaving the box.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        for (PitchControls* side : {&m_low, &m_high}) {
            if (watched == side->midiValue) MidiValueChanged(*side);
            if (watched == side->octave || watched == side->pitch) RecomputeMidiValue(*side);
        }
    }
    return TransferDialog::eventFilter(watched, event);
}

void SelectDlg::DoTransferData(TransferDirection direction)
{
    // The command reads the pitches from the octave, letter and accidental
    // only: a MIDI value confirmed with Enter, the box never left, reaches
    // them here.
    if (direction == TransferDirection::Get) BringFieldsIntoStep();
    TransferText(m_lowBeat, m_args.lowBeat, direction);
    TransferText(m_highBeat, m_args.highBeat, direction);
    TransferAccidentals(m_low.accidentals, m_args.lowAccidental, direction);
    TransferAccidentals(m_high.accidentals, m_args.highAccidental, direction);
    TransferCheckBox(m_addToSelection, m_args.addToSelection, direction);
    for (auto [side, kept] : {std::pair{&m_low, &m_args.lowByMidi}, std::pair{&m_high, &m_args.highByMidi}}) {
        if (direction == TransferDirection::Set) {
            side->byMidi = *kept;
        } else {
            *kept = side->byMidi;
        }
    }
    TransferComboBox(m_low.octave, m_args.lowOctave, direction);
    TransferComboBox(m_low.pitch, m_args.lowPitch, direction);
    TransferComboBox(m_low.midiValue, m_args.lowMidiValue, direction);
    TransferComboBox(m_high.octave, m_args.highOctave, direction);
    TransferComboBox(m_high.pitch, m_args.highPitch, direction);
    TransferComboBox(m_high.midiValue, m_args.highMidiValue, direction);
    TransferComboBox(m_duration, m_args.duration, direction);
    TransferComboBox(m_patch, m_args.patch, direction);
    TransferComboBox(m_tracks, m_args.tracks, direction);
    TransferComboBox(m_staves, m_args.staves, direction);
    if (direction != TransferDirection::Set) return;

    // A MIDI value is empty, a MIDI note from 0 to 127 or an item of the list.
    const auto range = std::make_shared<RangeValidator>(std::pair{0, midi::kHighestDataByte});
    const auto lookup = std::make_shared<StringLookupValidator>(m_args.lowMidiValue.strings);
    for (PitchControls* side : {&m_low, &m_high}) {
        side->midiValue->SetValidator(
            std::make_shared<CompositeValidator>(std::vector<std::shared_ptr<Validator>>{range, lookup}));
    }
    BringFieldsIntoStep();
}

void SelectDlg::BringFieldsIntoStep()
{
    for (PitchControls* side : {&m_low, &m_high}) {
        // Kept choices already in step stay as they were: a flat and the
        // sharp below it, or a natural and no accidental, give one value.
        if (MidiTextOfFields(*side) != TextOf(side->midiValue)) MidiValueChanged(*side);
        UpdateEnabling(*side);
    }
}

std::string SelectDlg::MidiTextOfFields(const PitchControls& controls) const
{
    const std::string octave = TextOf(controls.octave);
    const std::string letter = TextOf(controls.pitch);
    if (octave == kAllEntry || letter == kAllEntry) return kAllEntry;
    const auto pitch = PitchOfSelectFields(octave, letter, CheckedAccidental(controls.accidentals));
    // A pitch beyond the MIDI range has no value to show.
    return pitch ? std::to_string(pitch->value) : std::string();
}

void SelectDlg::RecomputeMidiValue(PitchControls& controls)
{
    const std::string text = MidiTextOfFields(controls);
    if (TextOf(controls.midiValue) != text) ShowText(controls.midiValue, text);
    UpdateEnabling(controls);
}

void SelectDlg::MidiValueChanged(PitchControls& controls)
{
    const std::string text = TextOf(controls.midiValue);
    const auto& validator = controls.midiValue->GetValidator();
    if (validator && !validator->IsValid(text)) return;
    if (text == kAllEntry) {
        ShowText(controls.octave, kAllEntry);
        ShowText(controls.pitch, kAllEntry);
    } else if (const auto fields = SelectFieldsOfMidiText(text)) {
        // An octave the list does not offer leaves the box as it was.
        ShowText(controls.octave, fields->octaveText);
        if (controls.pitch->currentIndex() != fields->step) controls.pitch->setCurrentIndex(fields->step);
        CheckExactly(controls.accidentals, IndexOfAccidental(fields->accidental));
    }
    UpdateEnabling(controls);
}

void SelectDlg::UpdateEnabling(PitchControls& controls)
{
    const bool octaveChosen = TextOf(controls.octave) != kAllEntry;
    controls.pitch->setEnabled(octaveChosen);
    controls.pitchLabel->setEnabled(octaveChosen);
    for (QRadioButton* button : controls.accidentals) button->setEnabled(octaveChosen);
}

} // namespace qs::dlg
