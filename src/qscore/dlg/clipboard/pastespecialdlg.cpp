/*
 * Edits one Filter per operation type in a working copy of the caller's sets. BuildLayout lists
 * the buttons that stand for a flag, and LoadFilter and StoreFilter walk that list to carry a
 * filter to the controls and back. Flags and the control change override stay in the controls
 * until StoreFilter runs, on a switch of type or on OK, while edits of the controller mask go
 * straight into the working filter. Enabling runs from the scope buttons down: ApplyScopeEnabling,
 * ApplySummary, then ApplyControlChangeRule and AfterTouchEnabling. m_currentType selects the
 * filter all of them work on.
 */
#include "qscore/dlg/clipboard/pastespecialdlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <any>
#include <array>

#include "platform/qt/qtuserinteraction.h"

namespace qs::dlg {
namespace {

// The types the dialog offers, by their FilterList::Type; Default is never shown.
constexpr std::array<const char*, 7> kTypeNames{"Input", "Output", "Merge", "Paste", "Paste Special", "Play", "Record"};

// Maps the three states of an optional bool to a tristate box: empty becomes partially checked, so
// "no override" stays distinct from an override of false.
Qt::CheckState StateOf(const std::optional<bool>& value)
{
    if (!value) return Qt::PartiallyChecked;
    return *value ? Qt::Checked : Qt::Unchecked;
}

// The inverse of StateOf, so a value that is loaded and stored again without a click comes back
// unchanged.
std::optional<bool> ValueOf(Qt::CheckState state)
{
    if (state == Qt::PartiallyChecked) return std::nullopt;
    return state == Qt::Checked;
}

} // namespace

// The controls must exist before Connect and ToggleView use them. m_advanced starts as true, so
// the one ToggleView call here flips it to false and hides both advanced groups.
PasteSpecialDlg::PasteSpecialDlg(QWidget* parent, data::PasteSpecialArgs& args)
    : QDialog(parent),
      m_args(args),
      m_working(args.filterSets),
      m_currentType(args.type)
{
    BuildLayout();
    Connect();
    // The dialog opens in the basic view.
    ToggleView();
    // A type from 0 to 6 is fixed by the caller and locks the type buttons. Any other value, such
    // as -1 or 7, lets the user choose and starts at FileIn; the replacement must come before
    // m_currentType is used as an index below.
    const bool userChooses = m_currentType < 0 || m_currentType >= static_cast<int>(kTypeNames.size());
    if (userChooses) m_currentType = FilterList::FileIn;
    for (auto* button : m_typeButtons) button->setEnabled(userChooses);
    // setChecked emits no clicked signal, so SwitchType does not run here and the filter is loaded
    // explicitly by the next call.
    m_typeButtons[static_cast<std::size_t>(m_currentType)]->setChecked(true);
    LoadFilter(m_currentType);
    setWindowTitle(QString::fromStdString(m_args.caption));
}

// Creating a box also enters it in m_flagBoxes, so LoadFilter and StoreFilter cover it without
// further code. Placing it in a layout is left to the caller.
QCheckBox* PasteSpecialDlg::AddCheckBox(QWidget* parent, const char* text, const char* name, Filter::Flag flag)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    m_flagBoxes.emplace_back(box, flag);
    return box;
}

QRadioButton* PasteSpecialDlg::AddScopeButton(QWidget* parent, const char* text, const char* name, Filter::Flag flag)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    // Each pair excludes the other by hand, so that a filter may have both
    // off; a click still never unchecks a radio button (ScopeClicked).
    button->setAutoExclusive(false);
    m_flagBoxes.emplace_back(button, flag);
    return button;
}

// Creates the controls and fills the groups that the enabling rules work on: m_staveOptions,
// m_trackOptions and m_eventBoxes. Lyrics, System exclusive, Guitar Tab and Ornament are in none
// of them, so the scope buttons leave them enabled.
void PasteSpecialDlg::BuildLayout()
{
    auto* basic = new QWidget(this);
    auto* column = new QVBoxLayout(basic);
    m_tracks = AddScopeButton(basic, "Tracks", "tracks", Filter::Tracks);
    m_currentTrack = AddScopeButton(basic, "Use current track", "currentTrack", Filter::UseCurrentTrack);
    m_staves = AddScopeButton(basic, "Staves", "staves", Filter::Staves);
    m_currentStave = AddScopeButton(basic, "Use current stave", "currentStave", Filter::UseCurrentStave);
    for (auto* button : {m_tracks, m_currentTrack, m_staves, m_currentStave}) column->addWidget(button);

    m_midiEvents = AddCheckBox(basic, "MIDI Events", "midiEvents", Filter::MidiEvents);
    // The third state shows that the event boxes and "Defeat Control Changes" differ;
    // RefreshSummary sets it.
    m_midiEvents->setTristate(true);
    m_staveOptions = {AddCheckBox(basic, "Time Signatures", "timeSignatures", Filter::TimeSignatures),
                      AddCheckBox(basic, "Key Signatures", "keySignatures", Filter::KeySignatures),
                      AddCheckBox(basic, "Tempo", "tempo", Filter::Tempo)};
    auto* trackName = AddCheckBox(basic, "Track name", "trackName", Filter::TrackName);
    auto* instrumentName = AddCheckBox(basic, "Instrument name", "instrumentName", Filter::InstrumentName);
    auto* lyrics = AddCheckBox(basic, "Lyrics", "lyrics", Filter::Lyrics);
    auto* extended = AddCheckBox(basic, "Extended Flag", "extendedFlag", Filter::ExtendedFlag);
    auto* sysEx = AddCheckBox(basic, "System exclusive", "systemExclusive", Filter::SystemExclusive);
    auto* tab = AddCheckBox(basic, "Guitar Tab", "guitarTab", Filter::GuitarTab);
    auto* ornament = AddCheckBox(basic, "Ornament", "ornament", Filter::Ornament);
    column->addWidget(m_midiEvents);
    for (auto* box : m_staveOptions) column->addWidget(box);
    for (auto* box : {trackName, instrumentName, lyrics, extended, sysEx, tab, ornament}) column->addWidget(box);

    // The type buttons get a parent of their own, since Qt makes radio buttons with the same
    // parent exclude each other. Their order is that of kTypeNames, so a button's index is its
    // filter type.
    auto* types = new QGroupBox(basic);
    auto* typeColumn = new QVBoxLayout(types);
    for (const char* name : kTypeNames) {
        auto* button = new QRadioButton(name, types);
        button->setObjectName(QString("type ") + name);
        m_typeButtons.push_back(button);
        typeColumn->addWidget(button);
    }
    column->addWidget(types);
    m_viewButton = new QPushButton(basic);
    m_viewButton->setObjectName("view");
    column->addWidget(m_viewButton);

    m_eventGroup = new QGroupBox("MIDI Events", this);
    auto* events = new QVBoxLayout(m_eventGroup);
    m_noteOnOff = AddCheckBox(m_eventGroup, "Note On/Off", "noteOnOff", Filter::NoteOnOff);
    m_afterTouch = AddCheckBox(m_eventGroup, "After Touch", "afterTouch", Filter::AfterTouch);
    m_eventBoxes = {m_noteOnOff, AddCheckBox(m_eventGroup, "Patch", "patch", Filter::Patch),
                    AddCheckBox(m_eventGroup, "Pitch Bend", "pitchBend", Filter::PitchBend), m_afterTouch,
                    AddCheckBox(m_eventGroup, "Channel Pressure", "channelPressure", Filter::ChannelPressure)};
    for (auto* box : m_eventBoxes) events->addWidget(box);
    // This box stands for the optional override and not for a flag, so it stays out of m_flagBoxes
    // and is loaded and stored separately. Partially checked means that the controller mask
    // decides.
    m_defeat = new QCheckBox("Defeat Control Changes", m_eventGroup);
    m_defeat->setObjectName("defeatControlChanges");
    m_defeat->setTristate(true);
    events->addWidget(m_defeat);

    m_controlGroup = new QGroupBox("Control Changes", this);
    auto* controls = new QVBoxLayout(m_controlGroup);
    m_controllers = new QListWidget(m_controlGroup);
    m_controllers->setObjectName("controllers");
    // The row of a name is used directly as the bit number in the controller mask, so the order of
    // controllerNames matters.
    for (const auto& name : m_args.controllerNames) m_controllers->addItem(QString::fromStdString(name));
    m_controllerOn = new QCheckBox("On", m_controlGroup);
    m_controllerOn->setObjectName("on");
    m_allOn = new QPushButton("All On", m_controlGroup);
    m_allOn->setObjectName("allOn");
    m_allOff = new QPushButton("All Off", m_controlGroup);
    m_allOff->setObjectName("allOff");
    m_restore = new QPushButton("Restore", m_controlGroup);
    m_restore->setObjectName("restore");
    for (QWidget* widget : std::initializer_list<QWidget*>{m_controllers, m_controllerOn, m_allOn, m_allOff, m_restore})
        controls->addWidget(widget);

    // These need both a track and a stave scope. The "All On", "All Off" and "Restore" buttons
    // follow the same rule, but are no check boxes and are handled apart in ApplyScopeEnabling.
    m_trackOptions = {m_midiEvents, trackName, instrumentName, extended, m_defeat, m_controllerOn};
    m_trackOptions.insert(m_trackOptions.end(), m_eventBoxes.begin(), m_eventBoxes.end());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText("Ok");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* grid = new QGridLayout(this);
    grid->addWidget(basic, 0, 0);
    grid->addWidget(m_controlGroup, 0, 1, 2, 1);
    grid->addWidget(m_eventGroup, 1, 0);
    grid->addWidget(buttons, 2, 0, 1, 2);
}

// Buttons and boxes are connected by clicked, which Qt emits for the user's clicks but not for
// setChecked or setCheckState. The handlers can therefore update each other's controls without
// calling themselves again.
void PasteSpecialDlg::Connect()
{
    connect(m_viewButton, &QPushButton::clicked, this, [this] { ToggleView(); });
    // A click on the line already selected shows its bit again, as a change does.
    connect(m_controllers, &QListWidget::currentRowChanged, this, [this] { ShowMaskBit(); });
    connect(m_controllers, &QListWidget::itemClicked, this, [this] { ShowMaskBit(); });
    connect(m_restore, &QPushButton::clicked, this, [this] { RestoreControllerMask(); });
    connect(m_allOn, &QPushButton::clicked, this, [this] { SetControllerMask(true); });
    connect(m_allOff, &QPushButton::clicked, this, [this] { SetControllerMask(false); });
    connect(m_controllerOn, &QCheckBox::clicked, this, [this] { ControllerClicked(); });
    connect(m_midiEvents, &QCheckBox::clicked, this, [this] { ApplySummary(); });
    for (auto* box : m_eventBoxes) {
        connect(box, &QCheckBox::clicked, this, [this] {
            RefreshSummary();
            AfterTouchEnabling();
        });
    }
    connect(m_defeat, &QCheckBox::clicked, this, [this] { ApplyControlChangeRule(); });
    connect(m_currentTrack, &QRadioButton::clicked, this, [this] { ScopeClicked(m_currentTrack, m_tracks); });
    connect(m_tracks, &QRadioButton::clicked, this, [this] { ScopeClicked(m_tracks, m_currentTrack); });
    connect(m_currentStave, &QRadioButton::clicked, this, [this] { ScopeClicked(m_currentStave, m_staves); });
    connect(m_staves, &QRadioButton::clicked, this, [this] { ScopeClicked(m_staves, m_currentStave); });
    for (std::size_t type = 0; type < m_typeButtons.size(); ++type) {
        connect(m_typeButtons[type], &QRadioButton::clicked, this,
                [this, type] { SwitchType(static_cast<int>(type)); });
    }
}

// The edits of the type on show are still in the controls, so they must be stored before the copy
// goes back to the caller. Only the filter sets are written; m_args.type keeps its value.
void PasteSpecialDlg::accept()
{
    StoreFilter();
    m_args.filterSets = m_working;
    QDialog::accept();
}

void PasteSpecialDlg::ToggleView()
{
    // The basic view leaves out the event group below and the controllers at the right.
    m_advanced = !m_advanced;
    m_viewButton->setText(m_advanced ? "<< Basic" : "Advanced >>");
    m_eventGroup->setVisible(m_advanced);
    m_controlGroup->setVisible(m_advanced);
    adjustSize();
}

// Shows the filter of the given type. The flag loop also sets "MIDI Events" from its own bit,
// which RefreshSummary then replaces with the state derived from the event boxes, so it must run
// after the loop and after m_defeat is set. The scope rules come last because they read the scope
// buttons and the summary.
void PasteSpecialDlg::LoadFilter(int type)
{
    m_currentType = type;
    const Filter& filter = Working();
    for (const auto& [button, flag] : m_flagBoxes) button->setChecked(filter.Has(flag));
    m_defeat->setCheckState(StateOf(filter.overrideControlChanges));
    RefreshSummary();
    ShowMaskBit();
    ApplyScopeEnabling();
}

void PasteSpecialDlg::StoreFilter()
{
    Filter& filter = Working();
    // Only a fully checked box sets its bit: an undecided "MIDI Events" clears it.
    for (const auto& [button, flag] : m_flagBoxes) {
        // isChecked() is also true for a partially checked QCheckBox, so check boxes are asked for
        // their full state; radio buttons have just two states.
        const auto* box = qobject_cast<QCheckBox*>(button);
        filter.Set(flag, box ? box->checkState() == Qt::Checked : button->isChecked());
    }
    filter.overrideControlChanges = ValueOf(m_defeat->checkState());
}

// StoreFilter must come first: it writes to the filter of m_currentType, which LoadFilter changes.
// The last call lets an override decide what "On" shows, where LoadFilter has shown the mask bit.
void PasteSpecialDlg::SwitchType(int type)
{
    StoreFilter();
    LoadFilter(type);
    ShowSelectedController();
}

// Takes "Note On/Off" as the sample and compares the rest with it. With all five event boxes
// checked but m_defeat partially checked, the summary becomes partially checked.
void PasteSpecialDlg::RefreshSummary()
{
    const Qt::CheckState first = m_noteOnOff->checkState();
    bool same = m_defeat->checkState() == first;
    for (auto* box : m_eventBoxes) same = same && box->checkState() == first;
    m_midiEvents->setCheckState(same ? first : Qt::PartiallyChecked);
}

// Passes a decided summary on to the event boxes and m_defeat; an undecided one leaves them as
// they are. When called from LoadFilter the summary has just been derived from those boxes, so
// nothing in them changes.
void PasteSpecialDlg::ApplySummary()
{
    const Qt::CheckState summary = m_midiEvents->checkState();
    if (summary != Qt::PartiallyChecked) {
        for (auto* box : m_eventBoxes) box->setCheckState(summary);
        m_defeat->setCheckState(summary);
    }
    ApplyControlChangeRule();
    AfterTouchEnabling();
}

// The mask controls are usable only while no override is chosen. RefreshSummary follows because
// m_defeat counts towards the summary.
void PasteSpecialDlg::ApplyControlChangeRule()
{
    const bool maskDecides = m_defeat->checkState() == Qt::PartiallyChecked;
    for (QWidget* control : std::initializer_list<QWidget*>{m_controllerOn, m_allOn, m_allOff, m_restore})
        control->setEnabled(maskDecides);
    if (maskDecides) ShowSelectedController();
    RefreshSummary();
}

void PasteSpecialDlg::ShowSelectedController()
{
    const int selected = SelectedController();
    const Filter& filter = Working();
    bool on = false;
    if (selected >= 0) {
        on = filter.overrideControlChanges ? *filter.overrideControlChanges
                                           : filter.controlChanges.test(static_cast<std::size_t>(selected));
    }
    m_controllerOn->setChecked(on);
}

// The click has already toggled the button, so it is checked again here before its partner is
// cleared. Thus a pair may start with both off, but after a click exactly one of the two is on.
void PasteSpecialDlg::ScopeClicked(QRadioButton* clicked, QRadioButton* other)
{
    clicked->setChecked(true);
    other->setChecked(false);
    ApplyScopeEnabling();
}

// Stave options need a stave choice, track options a stave and a track choice. With "Staves" on
// and both track buttons off, only time signatures, key signatures and tempo are enabled among the
// grouped options.
void PasteSpecialDlg::ApplyScopeEnabling()
{
    const bool staveScope = m_currentStave->isChecked() || m_staves->isChecked();
    const bool trackScope = staveScope && (m_currentTrack->isChecked() || m_tracks->isChecked());
    for (auto* box : m_staveOptions) box->setEnabled(staveScope);
    for (auto* box : m_trackOptions) box->setEnabled(trackScope);
    for (QWidget* control : std::initializer_list<QWidget*>{m_allOn, m_allOff, m_restore})
        control->setEnabled(trackScope);
    // Must follow the loops above, which enable everything in the track scope; ApplySummary then
    // disables the mask controls or "After Touch" again where an override or "Note On/Off" calls
    // for it.
    if (trackScope) ApplySummary();
}

// "After Touch" can be changed only while notes are kept. "Note On/Off" is itself a track option,
// so its enabled state tells whether the track scope holds. Only the enabling changes; the check
// mark stays.
void PasteSpecialDlg::AfterTouchEnabling()
{
    const bool trackScope = m_noteOnOff->isEnabled();
    m_afterTouch->setEnabled(trackScope && m_noteOnOff->checkState() == Qt::Checked);
}

// Changes every bit of the current type's mask at once, so "On" can take the same value without a
// look at the selected row.
void PasteSpecialDlg::SetControllerMask(bool on)
{
    auto& mask = Working().controlChanges;
    if (on) {
        mask.set();
    } else {
        mask.reset();
    }
    m_controllerOn->setChecked(on);
}

void PasteSpecialDlg::RestoreControllerMask()
{
    // The mask as the caller had it, not as it was at the last switch of type.
    const auto kept = m_args.filterSets.find(m_currentType);
    // A type the caller has no filter for gets the mask of a default Filter. Flags and override
    // are left alone.
    Working().controlChanges = kept != m_args.filterSets.end() ? kept->second.controlChanges : Filter{}.controlChanges;
    ShowMaskBit();
}

void PasteSpecialDlg::ShowMaskBit()
{
    const int selected = SelectedController();
    m_controllerOn->setChecked(selected >= 0 && Working().controlChanges.test(static_cast<std::size_t>(selected)));
}

// Writes the bit at once, so it survives a change of row; StoreFilter does not touch the mask.
void PasteSpecialDlg::ControllerClicked()
{
    const int selected = SelectedController();
    if (selected < 0) return;
    Working().controlChanges.set(static_cast<std::size_t>(selected), m_controllerOn->isChecked());
}

// Returns -1 for no selection and also for rows past the mask, as the caller may supply more names
// than there are bits. Callers need only test for a negative value before they index the mask.
int PasteSpecialDlg::SelectedController() const
{
    const int row = m_controllers->currentRow();
    return row >= 0 && row < static_cast<int>(Filter::kControllerCount) ? row : -1;
}

// The record must hold a pointer to PasteSpecialArgs; another type or a null pointer is answered
// with Cancel before a dialog is built. The dialog works on the pointed-to record, so on Ok the
// results are already there.
void PasteSpecialDlg::Register(platform::qt::QtUserInteraction& interaction)
{
    interaction.RegisterDialog(data::kPasteSpecialDialogId, [](QWidget* owner, std::any& record) {
        auto** args = std::any_cast<data::PasteSpecialArgs*>(&record);
        if (!args || !*args) return platform::Answer::Cancel;
        PasteSpecialDlg dialog(owner, **args);
        return dialog.exec() == QDialog::Accepted ? platform::Answer::Ok : platform::Answer::Cancel;
    });
}

} // namespace qs::dlg
