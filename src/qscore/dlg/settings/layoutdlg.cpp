/*
 * Keeps each scroll bar in step with the number or label beside it. Moving a bar runs a Scrolled
 * method, which rewrites the text; finishing an edit runs a Typed method, which limits the number,
 * writes it back and moves the bar. A side that already shows the value is left alone, which ends
 * the exchange of signals. When the dialog is read, the positions of the bars decide the stave
 * size, width and divisions.
 */
#include "qscore/dlg/settings/layoutdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/settings/layouteditor.h"

namespace qs::dlg {
namespace {

QScrollBar* MakeScrollBar(QWidget* parent, const char* name, int low, int high)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(low, high);
    // Qt's default page step is 10; with 1, a click beside the slider moves it a single position.
    bar->setPageStep(1);
    bar->setMinimumWidth(160);
    return bar;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(50);
    return edit;
}

} // namespace

LayoutDlg::LayoutDlg(QWidget* parent, LayoutArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Layout"),
      m_args(args),
      m_staveSize(MakeScrollBar(this, "staveSize", 0, kMaxStaveSizeIndex)),
      m_staveSizeEdit(MakeEdit(this, "staveSizeEdit")),
      m_sizeLabel(new QLabel(this)),
      m_width(MakeScrollBar(this, "width", kMinWidthPercent, kMaxWidthPercent)),
      m_widthEdit(MakeEdit(this, "widthEdit")),
      m_divisions(MakeScrollBar(this, "divisions", 0, kMaxDivisionPosition)),
      m_divisionLabel(new QLabel(this)),
      m_divisionFactor(new QComboBox(this)),
      m_triplets(new QCheckBox("Triplets", this)),
      m_matchNote(new QCheckBox("Match Note", this)),
      m_adjustLengths(new QCheckBox("Adjust Note Lengths", this))
{
    m_sizeLabel->setObjectName("Size");
    m_divisionLabel->setObjectName("Div");
    m_divisionFactor->setObjectName("Division factor");
    // Lets the user type a factor as well as pick one.
    m_divisionFactor->setEditable(true);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Stave size", this), 0, 0);
    grid->addWidget(m_staveSize, 0, 1);
    grid->addWidget(m_staveSizeEdit, 0, 2);
    grid->addWidget(m_sizeLabel, 0, 3);
    grid->addWidget(new QLabel("Width", this), 1, 0);
    grid->addWidget(m_width, 1, 1);
    grid->addWidget(m_widthEdit, 1, 2);
    grid->addWidget(new QLabel("percent", this), 1, 3);
    grid->addWidget(new QLabel("Divisions", this), 2, 0);
    grid->addWidget(m_divisions, 2, 1);
    grid->addWidget(m_divisionLabel, 2, 2);
    grid->addWidget(new QLabel("Division factor", this), 3, 0);
    grid->addWidget(m_divisionFactor, 3, 1);
    Form()->addRow(grid);
    auto* switches = new QHBoxLayout;
    switches->addWidget(m_triplets);
    switches->addWidget(m_matchNote);
    switches->addWidget(m_adjustLengths);
    Form()->addRow(switches);

    connect(m_staveSize, &QScrollBar::valueChanged, this, [this](int position) { StaveSizeScrolled(position); });
    // editingFinished waits for Enter or loss of focus. Limiting at each key would rewrite a width
    // such as 120 as soon as its first digit was typed.
    connect(m_staveSizeEdit, &QLineEdit::editingFinished, this, [this] { StaveSizeTyped(); });
    connect(m_width, &QScrollBar::valueChanged, this, [this](int position) { WidthScrolled(position); });
    connect(m_widthEdit, &QLineEdit::editingFinished, this, [this] { WidthTyped(); });
    connect(m_divisions, &QScrollBar::valueChanged, this, [this](int position) { DivisionsScrolled(position); });
}

void LayoutDlg::DoTransferData(TransferDirection direction)
{
    TransferNumber(m_widthEdit, m_args.widthPercent, direction);
    TransferCheckBox(m_triplets, m_args.useTriplets, direction);
    TransferCheckBox(m_matchNote, m_args.divisionsMatchNote, direction);
    TransferCheckBox(m_adjustLengths, m_args.adjustNoteLengths, direction);
    TransferComboBox(m_divisionFactor, m_args.divisionFactor, direction);
    TransferNumber(m_staveSizeEdit, m_args.staveSizeIndex, direction);
    if (direction == TransferDirection::Set) {
        // Setting a text from code does not emit editingFinished, so the Typed methods are called
        // by hand to limit the numbers and move the bars.
        StaveSizeTyped();
        WidthTyped();
        m_divisions->setValue(DivisionPosition(m_args.crotchetDuration, m_args.ticksPerDivision));
        // setValue emits nothing if the bar is already at that position, as a new bar is at 0, and
        // the label would then stay empty.
        DivisionsScrolled(m_divisions->value());
    } else {
        // What is shown is what is kept: a text the fields corrected on leaving is read as corrected.
        m_args.staveSizeIndex = m_staveSize->value();
        m_args.widthPercent = m_width->value();
        // The args hold ticks, not a bar position, so the position is turned back with the same
        // crotchetDuration that placed the bar.
        m_args.ticksPerDivision = TicksPerDivisionAt(m_args.crotchetDuration, m_divisions->value());
    }
}

void LayoutDlg::StaveSizeScrolled(int position)
{
    const QString text = QString::number(position);
    if (m_staveSizeEdit->text() != text) m_staveSizeEdit->setText(text);
    ShowStaveSize(position);
}

void LayoutDlg::StaveSizeTyped()
{
    // A text WholeNumber cannot read falls back to the bar's position. The clamp comes before the
    // cast because a number such as 5000000000 does not fit an int; it becomes 9, which
    // LimitStaveSizeIndex then settles.
    const auto typed = WholeNumber(m_staveSizeEdit->text().toStdString());
    const int index =
        typed ? LimitStaveSizeIndex(static_cast<int>(std::clamp<long long>(*typed, -1, 9))) : m_staveSize->value();
    // Writing the text first means that StaveSizeScrolled, run by setValue, finds it already
    // right.
    m_staveSizeEdit->setText(QString::number(index));
    if (m_staveSize->value() != index) m_staveSize->setValue(index);
    // Needed for when the bar did not move and so sent no signal to refresh the size label.
    ShowStaveSize(index);
}

void LayoutDlg::WidthScrolled(int position)
{
    const QString text = QString::number(position);
    if (m_widthEdit->text() != text) m_widthEdit->setText(text);
}

void LayoutDlg::WidthTyped()
{
    // Works as for the stave size, but clamps to 0 to 1000 before LimitWidthPercent. There is no
    // label to refresh, so nothing follows the bar's move.
    const auto typed = WholeNumber(m_widthEdit->text().toStdString());
    const int percent =
        typed ? LimitWidthPercent(static_cast<int>(std::clamp<long long>(*typed, 0, 1000))) : m_width->value();
    m_widthEdit->setText(QString::number(percent));
    if (m_width->value() != percent) m_width->setValue(percent);
}

void LayoutDlg::DivisionsScrolled(int position)
{
    // The bar's position means nothing to the user, so the label puts it in terms of the
    // crotchet's duration.
    m_divisionLabel->setText(QString::fromStdString(DivisionLabel(m_args.crotchetDuration, position)));
}

void LayoutDlg::ShowStaveSize(int index)
{
    m_sizeLabel->setText(QString::fromStdString(StaveSizeLabel(index, m_args.unitFactor, m_args.unitName)));
}

} // namespace qs::dlg
