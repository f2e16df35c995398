/*
 * Builds the Edit Stave form and moves its values between the widgets and the caller's
 * EditStaveArgs. The constructor only lays out the widgets; DoTransferData fills them from the
 * record on Set and writes them back in the other direction. The "Titles..." button runs a
 * callback from the record and touches the title field alone, so a new title reaches the record
 * with the next transfer back. CanClose holds the dialog open while the title is refused.
 */
#include "qscore/dlg/staves/addstavedlg.h"
#include "qscore/dlg/framework/refusetitle.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>

#include "qscore/dlg/framework/radiogroup.h"
#include "qscore/panes/buttonimages.h"

namespace qs::dlg {

namespace {

// The buttons carry no text: a picture beside each shows its clef or brace.
void ShowPictures(const std::vector<QRadioButton*>& buttons, std::initializer_list<int> pictures)
{
    // Pictures are matched to buttons by position and the iterator is not checked against the end,
    // so the list needs at least as many pictures as there are buttons.
    auto picture = pictures.begin();
    for (QRadioButton* button : buttons) {
        button->setIcon(ButtonImages::Instance().Image(*picture++));
        button->setIconSize(QSize(ButtonImages::kWidth, ButtonImages::kHeight));
    }
}

} // namespace

AddStaveDlg::AddStaveDlg(QWidget* parent, EditStaveArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Edit Stave"),
      m_args(args),
      m_title(new QLineEdit(this)),
      m_visible(new QCheckBox("Visible", this)),
      m_printable(new QCheckBox("Printable", this)),
      m_hideClef(new QCheckBox("Hide Clef", this)),
      m_hideLines(new QCheckBox("Hide Bar Lines", this)),
      m_join(new QCheckBox("Join", this)),
      m_brace(new QCheckBox("Brace", this)),
      m_selected(new QCheckBox("Selected", this)),
      m_selectNotes(new QCheckBox("Select all notes on stave", this)),
      m_spaceAbove(new QLineEdit(this)),
      m_spaceBelow(new QLineEdit(this)),
      m_notes(new QLabel(this))
{
    m_title->setObjectName("title");
    m_spaceAbove->setObjectName("spaceAbove");
    m_spaceBelow->setObjectName("spaceBelow");
    m_notes->setObjectName("notes");
    // The third state lets the box show that the notes are neither all selected nor all
    // unselected. The value therefore goes through TransferOptionalCheckBox, not the plain check
    // box transfer.
    m_selectNotes->setTristate(true);
    auto* label = new QLabel("Stave &Title", this);
    label->setBuddy(m_title);
    Form()->addRow(label, m_title);

    // Each empty string makes one button without a label. The order of the buttons fixes what
    // clefTypeIndex means, and the picture list below follows the same order: seven strings, seven
    // pictures. Adding or moving a clef means changing both lists together.
    const RadioGroup clef = MakeRadioGroup(this, "Clef Type", {"", "", "", "", "", "", ""});
    m_clef = clef.buttons;
    ShowPictures(m_clef, {2267, 2015, 2012, 2255, 3007, 2318, 2319});
    // Two buttons and two pictures, paired by position as for the clefs; the chosen one travels as
    // braceTypeIndex.
    const RadioGroup brace = MakeRadioGroup(this, "Brace Style", {"", ""});
    m_braceType = brace.buttons;
    ShowPictures(m_braceType, {3004, 3005});
    auto* flags = new QVBoxLayout;
    for (QCheckBox* box : {m_visible, m_printable, m_hideClef, m_hideLines, m_join, m_brace}) flags->addWidget(box);
    flags->addWidget(brace.box);
    auto* columns = new QHBoxLayout;
    columns->addWidget(clef.box);
    columns->addLayout(flags);
    Form()->addRow(columns);

    auto* selection = new QGroupBox(this);
    auto* selectionLayout = new QVBoxLayout(selection);
    selectionLayout->addWidget(m_selected);
    selectionLayout->addWidget(m_selectNotes);
    Form()->addRow(selection);

    auto* space = new QGroupBox("Buffer Space", this);
    auto* spaceLayout = new QFormLayout(space);
    spaceLayout->addRow("&Above", m_spaceAbove);
    spaceLayout->addRow("&Below", m_spaceBelow);
    auto* statistics = new QGroupBox("Statistics", this);
    auto* statisticsLayout = new QFormLayout(statistics);
    statisticsLayout->addRow("Notes", m_notes);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(space);
    bottom->addWidget(statistics);
    Form()->addRow(bottom);

    // ActionRole keeps the button from accepting or rejecting the dialog, so a click runs
    // EditTitles and leaves the form open.
    QPushButton* titles = Buttons()->addButton("Titles...", QDialogButtonBox::ActionRole);
    titles->setObjectName("titles");
    connect(titles, &QPushButton::clicked, this, [this] { EditTitles(); });
}

void AddStaveDlg::DoTransferData(TransferDirection direction)
{
    data::AddStaveArgs& values = m_args.values;
    TransferText(m_title, values.staveTitle, direction);
    TransferRadio(m_clef, values.clefTypeIndex, direction);
    TransferCheckBox(m_visible, values.visible, direction);
    TransferCheckBox(m_printable, values.printable, direction);
    TransferCheckBox(m_hideClef, values.hideClef, direction);
    TransferCheckBox(m_hideLines, values.hideLines, direction);
    TransferCheckBox(m_join, values.join, direction);
    TransferCheckBox(m_brace, values.brace, direction);
    TransferRadio(m_braceType, values.braceTypeIndex, direction);
    TransferCheckBox(m_selected, values.selected, direction);
    TransferOptionalCheckBox(m_selectNotes, values.selectNotes, direction);
    TransferNumber(m_spaceAbove, values.spaceAbove, direction);
    TransferNumber(m_spaceBelow, values.spaceBelow, direction);
    // The count is for display: it is written to a label on Set and is not read back into the
    // record.
    if (direction == TransferDirection::Set) m_notes->setText(QString::number(values.notes));
    if (direction == TransferDirection::Set) m_title->setFocus();
}

void AddStaveDlg::EditTitles()
{
    // The callback may be unset, and the button then does nothing. An empty result leaves the
    // typed title as it is.
    if (!m_args.editTitles) return;
    if (const auto renamed = m_args.editTitles()) m_title->setText(QString::fromStdString(*renamed));
}

// RefuseTitle answers true when the title is refused, so the result is negated: a refused title
// means the dialog may not close.
bool AddStaveDlg::CanClose() { return !RefuseTitle(UserInteraction(), m_args.titleRefusal, m_title); }

} // namespace qs::dlg
