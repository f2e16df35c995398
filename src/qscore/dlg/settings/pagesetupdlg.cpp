/*
 * Keeps a page's paper name, orientation and size in step while the user edits any of them, and
 * carries the margins along unchanged. Choosing a paper writes the size, turning the page swaps
 * it, and typing a size looks up the paper and sets the orientation. The signals are chosen so
 * that these updates do not set each other off. Sizes are compared in page units, while the fields
 * hold text in the user's unit, with unitFactor converting between them.
 */
#include "qscore/dlg/settings/pagesetupdlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>
#include <string>

#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/settings/pagesetupeditor.h"
#include "qscore/editors/validators/doublerangevalidator.h"

namespace qs::dlg {
namespace {

// The largest length a field takes, in any unit: checked against the page's
// limits when OK converts it.
constexpr double kLargestTyped = 100000.0;

// A field's length in page units; none when it holds no number.
std::optional<int> PageUnitsOf(const QLineEdit* edit, double factor)
{
    return ChangedUnitLength(edit->text().toStdString(), {}, factor);
}

} // namespace

PageSetupDlg::PageSetupDlg(QWidget* parent, PageSetupArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Page Setup"),
      m_args(args),
      m_paper(new QComboBox(this)),
      m_portrait(new QRadioButton("&Portrait", this)),
      m_landscape(new QRadioButton("&Landscape", this)),
      m_width(new QLineEdit(this)),
      m_height(new QLineEdit(this))
{
    m_paper->setObjectName("Paper");
    Form()->addRow("P&aper", m_paper);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);
    Form()->addRow("Orientation", orientation);
    const char* labels[] = {"&Width", "&Height", "Le&ft margin", "&Top margin", "&Right margin", "&Bottom margin"};
    // The margins are stored as left, top, right, bottom, matching the labels above and the
    // lengths in DoTransferData; changing one order means changing all three.
    for (std::size_t i = 0; i < m_margins.size(); ++i) m_margins[i] = new QLineEdit(this);
    QLineEdit* const fields[] = {m_width, m_height, m_margins[0], m_margins[1], m_margins[2], m_margins[3]};
    for (std::size_t i = 0; i < m_units.size(); ++i) {
        // The name is the label without its mnemonic mark: "Le&ft margin" becomes "Left margin".
        fields[i]->setObjectName(QString(labels[i]).remove('&'));
        m_units[i] = new QLabel(this);
        auto* row = new QHBoxLayout;
        row->addWidget(fields[i]);
        row->addWidget(m_units[i]);
        auto* label = new QLabel(labels[i], this);
        // Makes the label's mnemonic key move the focus to its field.
        label->setBuddy(fields[i]);
        Form()->addRow(label, row);
    }
    // Said beside the fields, so that a length taken to the millimetre is no surprise.
    auto* kept = new QLabel("The song file keeps lengths in whole millimetres.", this);
    kept->setObjectName("kept");
    Form()->addRow(kept);
    // Sent only when the user picks an entry, so the name set by NameTypedPaper does not come back
    // here and rewrite the size being typed.
    connect(m_paper, &QComboBox::activated, this, [this] { ShowChosenPaper(); });
    // One connection serves both buttons, because choosing Portrait unchecks Landscape and so
    // toggles it too.
    connect(m_landscape, &QRadioButton::toggled, this, [this] { TurnPaper(); });
    // Unlike textChanged, textEdited ignores setText, so sizes filled in by ShowChosenPaper or
    // TurnPaper do not start a new name lookup.
    connect(m_width, &QLineEdit::textEdited, this, [this] { NameTypedPaper(); });
    connect(m_height, &QLineEdit::textEdited, this, [this] { NameTypedPaper(); });
}

void PageSetupDlg::DoTransferData(TransferDirection direction)
{
    TransferComboBox(m_paper, m_args.paper, direction);
    // Loading the orientation can toggle m_landscape and run TurnPaper. The lengths are written
    // afterwards, so the stored size wins over any swap made here.
    TransferRadio({m_portrait, m_landscape}, m_args.orientation, direction);
    std::string* const lengths[] = {&m_args.width, &m_args.height, &m_args.left,
                                    &m_args.top,   &m_args.right,  &m_args.bottom};
    QLineEdit* const fields[] = {m_width, m_height, m_margins[0], m_margins[1], m_margins[2], m_margins[3]};
    for (std::size_t i = 0; i < m_units.size(); ++i) {
        TransferText(fields[i], *lengths[i], direction);
        TransferText(m_units[i], m_args.units, direction);
        ValidatorAdaptor::Install(fields[i], std::make_shared<DoubleRangeValidator>(0.0, kLargestTyped),
                                  UserInteraction());
    }
}

bool PageSetupDlg::IsLandscape() const { return m_landscape->isChecked(); }

void PageSetupDlg::ShowChosenPaper()
{
    const auto size = PaperSizeOf(m_paper->currentText().toStdString(), IsLandscape() ? kLandscape : 0);
    // A name without a known size leaves the typed width and height alone.
    if (!size) return;
    m_width->setText(QString::fromStdString(UnitLengthText(size->cx, m_args.unitFactor)));
    m_height->setText(QString::fromStdString(UnitLengthText(size->cy, m_args.unitFactor)));
}

void PageSetupDlg::TurnPaper()
{
    const auto width = PageUnitsOf(m_width, m_args.unitFactor);
    const auto height = PageUnitsOf(m_height, m_args.unitFactor);
    // The paper already lies as chosen, or its size is not a number yet.
    if (!width || !height || (*width > *height) == IsLandscape()) return;
    // The texts are swapped as they stand rather than converted and back, so no digits are lost.
    // Turning 210 by 297 to landscape finds the width smaller, which disagrees with the choice,
    // and gives 297 by 210.
    const QString turned = m_width->text();
    m_width->setText(m_height->text());
    m_height->setText(turned);
}

void PageSetupDlg::NameTypedPaper()
{
    const auto width = PageUnitsOf(m_width, m_args.unitFactor);
    const auto height = PageUnitsOf(m_height, m_args.unitFactor);
    // A field that is empty or half typed also counts as custom until both lengths can be read.
    const std::string name = width && height ? PaperNameOf({*width, *height}) : kCustomPaper;
    m_paper->setCurrentText(QString::fromStdString(name));
    // A square page fits either orientation, so the current choice stays.
    if (width && height && *width != *height) {
        const bool wide = *width > *height;
        // Checking either button can toggle m_landscape; blocking its signal keeps TurnPaper from
        // running in the middle of typing.
        const QSignalBlocker quiet(m_landscape);
        (wide ? m_landscape : m_portrait)->setChecked(true);
    }
}

} // namespace qs::dlg
