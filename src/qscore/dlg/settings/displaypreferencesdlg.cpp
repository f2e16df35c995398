/*
 * Builds the preferences form in four parts and moves its values to and from the args. The
 * constructor creates all the controls before any transfer, since DoTransferData, EnableFields and
 * ShowTabMatrixTip use them without checking for null. EnableFields and ShowTabMatrixTip work out
 * their result afresh from what the controls show, so they can run after a click and after a
 * transfer alike.
 */
#include "qscore/dlg/settings/displaypreferencesdlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "qscore/dlg/framework/radiogroup.h"

namespace qs::dlg {
namespace {

// Entry i is both the caption and the object name of m_spacing[i]. This table, kSpacingFields and
// m_spacing must keep the same order and the same length of 11.
constexpr const char* kSpacingLabels[] = {
    "Bar line thickness",     "Stave line thickness", "Ledger line thickness",  "Stem line thickness",
    "Bar start buffer space", "Bar end buffer space", "Default beam extension", "Min beam extension",
    "Max beam extension",     "Curve precision",      "Minimum region span",
};

// Member pointers let one loop transfer all the spacing fields. The order follows the captions:
// entry 4, "Bar start buffer space", goes with spaceAfterBarLine, as a bar starts after its line.
constexpr int DisplayPreferencesArgs::*kSpacingFields[] = {
    &DisplayPreferencesArgs::barLineThickness,     &DisplayPreferencesArgs::staveLineThickness,
    &DisplayPreferencesArgs::ledgerLineThickness,  &DisplayPreferencesArgs::stemLineThickness,
    &DisplayPreferencesArgs::spaceAfterBarLine,    &DisplayPreferencesArgs::spaceBeforeBarLine,
    &DisplayPreferencesArgs::defaultBeamExtension, &DisplayPreferencesArgs::minBeamExtension,
    &DisplayPreferencesArgs::maxBeamExtension,     &DisplayPreferencesArgs::curveAccuracy,
    &DisplayPreferencesArgs::minimumRegionSpan,
};

// Positions of Every and Custom in the list of choices given to MakeRadioGroup, counted from 0.
// They must change if that list is reordered.
constexpr int kEvery = 3;
constexpr int kCustom = 4;

QLineEdit* NamedEdit(QWidget* parent, const char* name, const char* tip = nullptr)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (tip != nullptr) edit->setToolTip(tip);
    return edit;
}

QCheckBox* NamedCheckBox(QWidget* parent, const char* text, const char* tip = nullptr)
{
    auto* box = new QCheckBox(text, parent);
    // The caption doubles as the object name, so rewording it also changes the name findChild
    // would need.
    box->setObjectName(text);
    if (tip != nullptr) box->setToolTip(tip);
    return box;
}

} // namespace

DisplayPreferencesDlg::DisplayPreferencesDlg(QWidget* parent, DisplayPreferencesArgs& args,
                                             platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Display Preferences"),
      m_args(args)
{
    // The order of these calls is the order of the rows on the form.
    AddSpacingFields();
    AddBarNumberFields();
    AddMidiEventFields();
    AddSwitches();
}

void DisplayPreferencesDlg::AddSpacingFields()
{
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < m_spacing.size(); ++i) {
        m_spacing[i] = NamedEdit(this, kSpacingLabels[i]);
        m_spacing[i]->setMaximumWidth(60);
        // Fills six rows downwards, then starts a second pair of columns, one for the caption and
        // one for the edit. Field 7 lands in row 1, columns 2 and 3.
        const int row = static_cast<int>(i % 6);
        const int column = static_cast<int>(i / 6) * 2;
        grid->addWidget(new QLabel(kSpacingLabels[i], this), row, column);
        grid->addWidget(m_spacing[i], row, column + 1);
    }
    Form()->addRow(grid);
}

void DisplayPreferencesDlg::AddBarNumberFields()
{
    auto* box = new QGroupBox("Bar Numbers", this);
    auto* layout = new QGridLayout(box);
    m_startBar = NamedEdit(box, "Start bar number", "Number of first bar");
    m_numberFrom = NamedEdit(box, "Number from bar", "Skip numbering of first n bars.");
    layout->addWidget(new QLabel("Start bar number", box), 0, 0);
    layout->addWidget(m_startBar, 0, 1);
    layout->addWidget(new QLabel("Number from bar", box), 0, 2);
    layout->addWidget(m_numberFrom, 0, 3);
    // The order here fixes the indexes used for the tips below and by kEvery and kCustom in
    // EnableFields.
    const RadioGroup numbering = MakeRadioGroup(box, "", {"None", "All", "First", "Every", "Custom"}, true);
    m_numbering = numbering.buttons;
    m_numbering[1]->setToolTip("Number all bars");
    m_numbering[2]->setToolTip("Number only the first bar");
    m_numbering[3]->setToolTip("Number only every nth bar");
    layout->addWidget(numbering.box, 1, 0, 1, 4);
    m_every = NamedEdit(box, "interval", "Interval for bar numbering");
    m_text = NamedEdit(box, "custom", "Custom string for bar number display");
    layout->addWidget(new QLabel("Every", box), 2, 0);
    layout->addWidget(m_every, 2, 1);
    layout->addWidget(new QLabel("Custom", box), 2, 2);
    layout->addWidget(m_text, 2, 3);
    // EnableFields also reads the MIDI controls, which AddMidiEventFields creates later, so no
    // button here may be toggled before that has run. A new choice can toggle two buttons, the old
    // and the new; the repeated run gives the same result.
    for (QRadioButton* button : m_numbering) connect(button, &QRadioButton::toggled, this, [this] { EnableFields(); });
    Form()->addRow(box);
}

void DisplayPreferencesDlg::AddMidiEventFields()
{
    auto* row = new QHBoxLayout;
    m_midiEvents = NamedCheckBox(this, "MIDI Events", "Enable display of MIDI events");
    // All is button 0 and Single button 1; EnableFields relies on that order to tell when the
    // event number is needed.
    const RadioGroup choice = MakeRadioGroup(this, "", {"All", "Single"}, true);
    m_eventChoice = choice.buttons;
    m_eventChoice[0]->setToolTip("Display all MIDI events");
    m_eventChoice[1]->setToolTip("Display only the selected MIDI event");
    m_event = NamedEdit(this, "event", "MIDI event to display");
    m_event->setMaximumWidth(60);
    row->addWidget(m_midiEvents);
    row->addWidget(choice.box);
    row->addWidget(m_event);
    connect(m_midiEvents, &QCheckBox::toggled, this, [this] { EnableFields(); });
    for (QRadioButton* button : m_eventChoice)
        connect(button, &QRadioButton::toggled, this, [this] { EnableFields(); });
    Form()->addRow(row);
}

void DisplayPreferencesDlg::AddSwitches()
{
    auto* grid = new QGridLayout;
    m_tabMatrix = NamedCheckBox(this, "Display Tab Matrix");
    // The third, partly ticked state stands for showing the matrix only where selected, so this
    // box is transferred as an optional value and not as a plain bool.
    m_tabMatrix->setTristate(true);
    m_layoutMarks = NamedCheckBox(this, "Layout Marks", "Display layout marks");
    m_squareTriplets = NamedCheckBox(this, "Square Triplets", "Use square or round triplets");
    m_cancelKeySigs =
        NamedCheckBox(this, "Cancel key signatures", "Display cancellation key signatures before new key signatures");
    m_oldFonts = NamedCheckBox(this, "Use old QS2.X fonts");
    grid->addWidget(m_tabMatrix, 0, 0);
    grid->addWidget(m_layoutMarks, 0, 1);
    grid->addWidget(m_squareTriplets, 1, 0);
    grid->addWidget(m_cancelKeySigs, 1, 1);
    grid->addWidget(m_oldFonts, 2, 0);
    // toggled would not do here: Qt counts a partly ticked box as checked, so a step between
    // partly and fully ticked emits only stateChanged.
    connect(m_tabMatrix, &QCheckBox::stateChanged, this, [this] { ShowTabMatrixTip(); });
    Form()->addRow(grid);
}

void DisplayPreferencesDlg::DoTransferData(TransferDirection direction)
{
    // Each helper moves its value the way direction says, so one list serves both filling the form
    // and reading it. Greyed fields are passed to the helpers like the others.
    for (std::size_t i = 0; i < m_spacing.size(); ++i)
        TransferNumber(m_spacing[i], m_args.*kSpacingFields[i], direction);
    TransferCheckBox(m_midiEvents, m_args.showMidiEvents, direction);
    TransferCheckBox(m_layoutMarks, m_args.layoutMarks, direction);
    TransferCheckBox(m_squareTriplets, m_args.useSquareTriplets, direction);
    TransferCheckBox(m_cancelKeySigs, m_args.cancelKeySignatures, direction);
    TransferCheckBox(m_oldFonts, m_args.useOldFonts, direction);
    TransferNumber(m_startBar, m_args.startBarNumber, direction);
    TransferNumber(m_numberFrom, m_args.numberFromBar, direction);
    TransferRadio(m_numbering, m_args.barNumbering, direction);
    TransferNumber(m_every, m_args.numberEvery, direction);
    TransferText(m_text, m_args.numberText, direction);
    TransferRadio(m_eventChoice, m_args.midiEventChoice, direction);
    TransferNumber(m_event, m_args.midiEvent, direction);
    TransferOptionalCheckBox(m_tabMatrix, m_args.showTabBodies, direction);
    // The signals alone are not enough after filling the form, because Qt emits none when a
    // control already has the value set. With showMidiEvents false on a new form the box stays
    // unticked, and without the call to EnableFields the event fields would remain enabled.
    ShowTabMatrixTip();
    EnableFields();
}

void DisplayPreferencesDlg::EnableFields()
{
    m_every->setEnabled(m_numbering[kEvery]->isChecked());
    m_text->setEnabled(m_numbering[kCustom]->isChecked());
    const bool events = m_midiEvents->isChecked();
    for (QRadioButton* button : m_eventChoice) button->setEnabled(events);
    // The number needs both conditions. With Single chosen but MIDI Events unticked it is greyed,
    // while the choice itself is kept for when the box is ticked again.
    m_event->setEnabled(events && m_eventChoice[1]->isChecked());
}

void DisplayPreferencesDlg::ShowTabMatrixTip()
{
    switch (m_tabMatrix->checkState()) {
    case Qt::Checked:
        m_tabMatrix->setToolTip("Display matrix for all guitar tabs");
        break;
    case Qt::PartiallyChecked:
        m_tabMatrix->setToolTip("Display guitar tab matrix only where selected");
        break;
    // Covers the unticked state.
    default:
        m_tabMatrix->setToolTip("Do not display matrix for guitar tabs");
        break;
    }
}

} // namespace qs::dlg
