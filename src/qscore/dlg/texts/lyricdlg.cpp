/*
 * Builds the Edit Lyric form and moves its values between the widgets and the caller's LyricArgs.
 * The first rows come from AddLyricPositionRows, which the dialog for several lyrics uses too. On
 * Set the transfer also puts range validators on the X offset and Y position. The chosen font
 * waits in m_font until the values are written back.
 */
#include "qscore/dlg/texts/lyricdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "qscore/dlg/framework/fontchooser.h"
#include "qscore/dlg/framework/radiogroup.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/dlg/texts/lyricpositionrows.h"
#include "qscore/editors/texts/lyriceditor.h"
#include "qscore/editors/validators/doublerangevalidator.h"
#include "qscore/editors/validators/rangevalidator.h"

namespace qs::dlg {

LyricDlg::LyricDlg(QWidget* parent, LyricArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Edit Lyric"),
      m_args(args),
      m_text(new QLineEdit(this)),
      m_yPosition(new QLineEdit(this)),
      m_xOffset(new QLineEdit(this)),
      m_units(new QLabel("Units", this)),
      m_applyToLine(new QCheckBox("Apply to entire line", this)),
      m_stave(new QComboBox(this)),
      m_track(new QComboBox(this))
{
    m_units->setObjectName("units");
    AddLyricPositionRows(this, Form(), m_text, m_yPosition, m_xOffset, m_units);
    auto* font = new QPushButton("Font...", this);
    font->setObjectName("font");
    Form()->addRow(font);
    Form()->addRow(m_applyToLine);
    // The button order fixes what the record's alignment means.
    const RadioGroup alignment = MakeRadioGroup(this, "Alignment", {"Left", "Centre", "Right"}, true);
    m_alignment = alignment.buttons;
    Form()->addRow(alignment.box);
    Form()->addRow("Stave", m_stave);
    Form()->addRow("Track", m_track);
    connect(font, &QPushButton::clicked, this, [this] { ChooseFont(this, m_font); });
}

void LyricDlg::DoTransferData(TransferDirection direction)
{
    TransferComboBox(m_stave, m_args.stave, direction);
    TransferComboBox(m_track, m_args.track, direction);
    TransferText(m_text, m_args.text, direction);
    TransferNumber(m_yPosition, m_args.yPosition, direction);
    // The offset travels as text, unlike the Y position, so its check as a number rests on the
    // validator installed below.
    TransferText(m_xOffset, m_args.xOffset, direction);
    TransferCheckBox(m_applyToLine, m_args.applyToLine, direction);
    TransferRadio(m_alignment, m_args.alignment, direction);
    if (direction == TransferDirection::Set) {
        m_font = m_args.font;
        m_units->setText(QString::fromStdString(m_args.units));
        // The limit comes from the record and runs both ways from zero: a largestOffset of 2.5
        // gives a range of -2.5 to 2.5. The message is built from the same two bounds, so the two
        // must change together.
        auto offset = std::make_shared<DoubleRangeValidator>(-m_args.largestOffset, m_args.largestOffset);
        offset->SetMessage(LyricRangeMessage("X Offset", -m_args.largestOffset, m_args.largestOffset));
        ValidatorAdaptor::Install(m_xOffset, offset, UserInteraction());
        // The height has a fixed limit instead, the same distance either side of zero, and is
        // checked as a whole number.
        auto height = std::make_shared<RangeValidator>(std::pair{-kLyricHighestY, kLyricHighestY});
        height->SetMessage(LyricRangeMessage("Y Position", -kLyricHighestY, kLyricHighestY));
        ValidatorAdaptor::Install(m_yPosition, height, UserInteraction());
    } else {
        m_args.font = m_font;
    }
}

} // namespace qs::dlg
