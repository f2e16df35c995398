/*
 * Presents the user preferences as radio groups, switches and narrow number fields, and moves them
 * to and from the arguments in one pass. The switches are tied to their settings by position
 * alone: AddCheckBox appends each box to m_switches, and DoTransferData walks that list beside an
 * array of pointers. The order in which the constructor creates them is therefore part of the data
 * mapping.
 */
#include "qscore/dlg/settings/preferencesdlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

#include "qscore/dlg/framework/radiogroup.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/validators/rangevalidator.h"

namespace qs::dlg {
namespace {

constexpr int kMostRecentFiles = 15;

// The switches in the order of the record's fields.
constexpr const char* kSwitchTexts[] = {
    "Audible note drag",     "Snap to divisions",    "Show object handles", "Show warnings",
    "Open at last location", "Force black printing", "Follow playback",     "Display while recording",
};

QLineEdit* NarrowEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(60);
    return edit;
}

} // namespace

PreferencesDlg::PreferencesDlg(QWidget* parent, data::PreferencesArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "User Preferences"),
      m_args(args),
      m_recentFiles(NarrowEdit(this, "Recent files:")),
      m_undoListSize(NarrowEdit(this, "Undo list size:")),
      m_xScroll(NarrowEdit(this, "x")),
      m_yScroll(NarrowEdit(this, "y"))
{
    auto* groups = new QHBoxLayout;
    // The stored indexes refer to these captions by position, so reordering them would change what
    // a saved choice means.
    const RadioGroup units = MakeRadioGroup(this, "Units", {"Millimetres", "Centimetres", "Inches", "Picas", "Points"});
    const RadioGroup patches = MakeRadioGroup(this, "Patches", {"0 based", "1 based"});
    const RadioGroup language = MakeRadioGroup(this, "Language", {"American", "European"});
    m_units = units.buttons;
    m_patches = patches.buttons;
    m_language = language.buttons;
    groups->addWidget(units.box);
    groups->addWidget(patches.box);
    groups->addWidget(language.box);
    Form()->addRow(groups);

    auto* switches = new QGridLayout;
    for (const char* text : kSwitchTexts) {
        QCheckBox* box = AddCheckBox(text);
        // AddCheckBox has just appended the box, so its index is the size less one. Two go in a
        // row: index 5 lands in row 2, column 1.
        const int index = static_cast<int>(m_switches.size()) - 1;
        switches->addWidget(box, index / 2, index % 2);
    }
    Form()->addRow(switches);

    auto* scroller = new QGroupBox("Scroller Units", this);
    auto* scrollRow = new QHBoxLayout(scroller);
    scrollRow->addWidget(new QLabel("x", scroller));
    scrollRow->addWidget(m_xScroll);
    scrollRow->addWidget(new QLabel("y", scroller));
    scrollRow->addWidget(m_yScroll);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Recent files:", this));
    row->addWidget(m_recentFiles);
    row->addWidget(scroller);
    Form()->addRow(row);
    // The field belongs to no layout and would otherwise be drawn over the dialog's corner. It
    // stays because DoTransferData still passes maxUndoListSize through it.
    m_undoListSize->hide();

    auto* templates = new QHBoxLayout;
    // These two follow the eight grid switches in m_switches, at indexes 8 and 9, although they
    // stand in a row of their own further down.
    templates->addWidget(AddCheckBox("Select template for new file"));
    templates->addWidget(AddCheckBox("Use MIDI for display"));
    Form()->addRow(templates);

    // Both ends of the range come from here and the message is built from the same constant, so
    // the limit and its wording change together.
    auto validator = std::make_shared<RangeValidator>(std::pair{0, kMostRecentFiles});
    validator->SetMessage("Recent files must be between 0 and " + std::to_string(kMostRecentFiles) + ".");
    ValidatorAdaptor::Install(m_recentFiles, validator, ui);
}

// Besides making the box it registers it for the transfer, so a call adds one entry that needs a
// matching pointer in DoTransferData. The caller places the box in a layout.
QCheckBox* PreferencesDlg::AddCheckBox(const char* text)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(text);
    m_switches.push_back(box);
    return box;
}

void PreferencesDlg::DoTransferData(TransferDirection direction)
{
    TransferRadio(m_units, m_args.unitTypeIndex, direction);
    TransferRadio(m_patches, m_args.patchTypeIndex, direction);
    TransferRadio(m_language, m_args.languageIndex, direction);
    // Must list the fields in the order the boxes were created and have at least as many entries
    // as m_switches, since the loop takes its length from the boxes. Index 1, "Snap to divisions",
    // for example, goes with snap.
    bool* const switches[] = {
        &m_args.audibleDrag, &m_args.snap,        &m_args.showHandles, &m_args.showWarnings, &m_args.useSavedLoc,
        &m_args.printBlack,  &m_args.trackPlayer, &m_args.showRecord,  &m_args.useTemplates, &m_args.useMidiForDisplay};
    for (std::size_t i = 0; i < m_switches.size(); ++i) TransferCheckBox(m_switches[i], *switches[i], direction);
    TransferNumber(m_recentFiles, m_args.mruCount, direction);
    TransferNumber(m_undoListSize, m_args.maxUndoListSize, direction);
    TransferNumber(m_xScroll, m_args.xScrollUnits, direction);
    TransferNumber(m_yScroll, m_args.yScrollUnits, direction);
}

} // namespace qs::dlg
