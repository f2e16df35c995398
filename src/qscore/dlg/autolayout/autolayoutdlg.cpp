/*
 * Shows the automatic layout's options as a form and copies them to and from the caller's
 * AutoLayoutArgs. The constructor builds and arranges the controls without filling them in.
 * DoTransferData moves the values, with the same list of calls serving both directions, and the
 * resolution list has its own transfer because its entries come from the arguments too.
 */
#include "qscore/dlg/autolayout/autolayoutdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "qscore/dlg/edit/radiogroup.h"

namespace qs::dlg {
namespace {

// Adding a control to the group's layout makes the group its parent, so controls created as
// children of the dialog end up owned by the frame.
QGroupBox* Frame(QWidget* parent, const char* title, std::initializer_list<QWidget*> controls)
{
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    auto* column = new QVBoxLayout(group);
    for (auto* control : controls) column->addWidget(control);
    return group;
}

} // namespace

// The arguments are held by reference and must outlive the dialog. Each ampersand marks a keyboard
// shortcut letter, and the letters here all differ; a new label needs an unused one, or the
// shortcut becomes ambiguous.
AutoLayoutDlg::AutoLayoutDlg(QWidget* parent, AutoLayoutArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Auto Layout"),
      m_args(args),
      m_concatenate(new QCheckBox("&Concatenate Tied Notes", this)),
      m_audioQuantise(new QCheckBox("Audio &Quantise", this)),
      m_visualQuantise(new QCheckBox("&Visual Quantise", this)),
      m_autoResolution(new QCheckBox("A&utomatic", this)),
      m_resolution(new QComboBox(this)),
      m_dotsOrTies(MakeRadioRow(this, "Note Splitting", {"Prefer &Dotted Notes", "Prefer &Tied Notes"})),
      m_staccato(MakeRadioRow(this, "Staccato Compensation", {"&None", "&Mild", "&Heavy"})),
      m_autoSplit(new QCheckBox("Auto &Split Overlaps", this)),
      m_autoRest(new QCheckBox("Auto &Rests", this)),
      m_autoOrient(new QCheckBox("Auto &Orientation", this)),
      m_autoFlip(new QCheckBox("Auto Head &Flip", this)),
      m_autoAccident(new QCheckBox("Auto &Accidentals", this)),
      m_autoBeam(new QCheckBox("Auto &Beam", this))
{
    m_resolution->setObjectName("resolution");
    Form()->addRow(m_concatenate);
    Form()->addRow(Frame(this, "Smart Quantising", {m_audioQuantise, m_visualQuantise}));
    Form()->addRow(Frame(this, "Resolution", {m_autoResolution, m_resolution}));
    // The form takes the widget that holds the radio buttons, reached through the first button, so
    // the row must never be empty.
    Form()->addRow(m_dotsOrTies.front()->parentWidget());
    Form()->addRow(m_staccato.front()->parentWidget());
    for (auto* box : {m_autoSplit, m_autoRest, m_autoOrient, m_autoFlip, m_autoAccident, m_autoBeam})
        Form()->addRow(box);
}

void AutoLayoutDlg::DoTransferData(TransferDirection direction)
{
    TransferCheckBox(m_concatenate, m_args.ConcatenateNotes, direction);
    TransferCheckBox(m_audioQuantise, m_args.AudioQuantise, direction);
    TransferCheckBox(m_visualQuantise, m_args.VisualQuantise, direction);
    TransferCheckBox(m_autoResolution, m_args.AutoResolution, direction);
    TransferResolution(direction);
    TransferRadio(m_dotsOrTies, m_args.DotsOrTiesIndex, direction);
    TransferRadio(m_staccato, m_args.StaccatoIndex, direction);
    TransferCheckBox(m_autoSplit, m_args.AutoSplit, direction);
    TransferCheckBox(m_autoRest, m_args.AutoRest, direction);
    TransferCheckBox(m_autoOrient, m_args.AutoOrient, direction);
    TransferCheckBox(m_autoFlip, m_args.AutoFlip, direction);
    TransferCheckBox(m_autoAccident, m_args.AutoAccident, direction);
    TransferCheckBox(m_autoBeam, m_args.AutoBeam, direction);
}

void AutoLayoutDlg::TransferResolution(TransferDirection direction)
{
    auto& list = m_args.resolutions;
    if (direction == TransferDirection::Get) {
        // This is -1 when nothing is selected, so a reader of the arguments must allow for that.
        list.selected = m_resolution->currentIndex();
        return;
    }
    // Emptied first, as a repeated transfer would otherwise append the names a second time.
    m_resolution->clear();
    for (const auto& name : list.names) m_resolution->addItem(QString::fromStdString(name));
    // An index outside the list becomes -1, no selection: with three names, 2 selects the last and
    // 3 selects nothing. The call is needed even then, because Qt selects the first item added to
    // an empty combo box.
    m_resolution->setCurrentIndex(list.selected >= 0 && list.selected < m_resolution->count() ? list.selected : -1);
}

} // namespace qs::dlg
