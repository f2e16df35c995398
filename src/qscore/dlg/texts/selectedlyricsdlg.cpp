/*
 * Builds the form for editing several lyrics at once and moves its values between the widgets and
 * the caller's SelectedLyricsArgs. Y position and X offset travel as text, because either may hold
 * "[multiple]" instead of a number, and pattern validators check them. The "Multiple" box governs
 * the font button, whose state is refreshed after a click and after each transfer.
 */
#include "qscore/dlg/texts/selectedlyricsdlg.h"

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
#include "qscore/editors/validators/regexvalidator.h"

namespace qs::dlg {
namespace {

// A finished entry is a number with an optional sign and fraction, or exactly "[multiple]". "12",
// "-3" and "+0.5" match; ".5", "3." and an empty text do not.
constexpr const char* kCompletePattern = R"(^(([+-]\d+|\d+)(\.\d+)?|\[multiple\])$)";
// Looser, so that a finished entry can be reached one key at a time: an empty text, "-", "3." and
// "[mul" all match here. Whatever the complete pattern accepts must pass through texts this one
// accepts.
constexpr const char* kTypingPattern = R"(^([+-]?(\d+(\.\d+|\.)?)?|(\[[a-z]*\]?))$)";

} // namespace

SelectedLyricsDlg::SelectedLyricsDlg(QWidget* parent, SelectedLyricsArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Edit Selected Lyrics"),
      m_args(args),
      m_text(new QLineEdit(this)),
      m_yPosition(new QLineEdit(this)),
      m_xOffset(new QLineEdit(this)),
      m_units(new QLabel("Units", this)),
      m_stave(new QComboBox(this)),
      m_track(new QComboBox(this)),
      m_multiple(new QCheckBox("Multiple", this)),
      m_choose(new QPushButton("Choose...", this))
{
    m_choose->setObjectName("choose");
    AddLyricPositionRows(this, Form(), m_text, m_yPosition, m_xOffset, m_units);
    Form()->addRow("Stave", m_stave);
    Form()->addRow("Track", m_track);
    // "Leave alone" is the extra choice the single-lyric dialog lacks; the order of the names
    // fixes what the record's alignment means.
    const RadioGroup alignment = MakeRadioGroup(this, "Alignment", {"Left", "Centre", "Right", "Leave alone"}, true);
    m_alignment = alignment.buttons;
    Form()->addRow(alignment.box);
    auto* font = new QGroupBox("Font", this);
    auto* fontRow = new QHBoxLayout(font);
    fontRow->addWidget(m_multiple);
    fontRow->addWidget(m_choose);
    Form()->addRow(font);
    // The clicked signal comes from the user and not from a transfer that sets the box, which is
    // why DoTransferData calls EnableFontChoice itself.
    connect(m_multiple, &QCheckBox::clicked, this, [this] { EnableFontChoice(); });
    connect(m_choose, &QPushButton::clicked, this, [this] { ChooseFont(this, m_font); });
}

void SelectedLyricsDlg::DoTransferData(TransferDirection direction)
{
    TransferComboBox(m_stave, m_args.stave, direction);
    TransferComboBox(m_track, m_args.track, direction);
    TransferText(m_text, m_args.text, direction);
    TransferText(m_yPosition, m_args.yPosition, direction);
    TransferText(m_xOffset, m_args.xOffset, direction);
    TransferRadio(m_alignment, m_args.alignment, direction);
    TransferCheckBox(m_multiple, m_args.multipleFonts, direction);
    if (direction == TransferDirection::Set) {
        m_font = m_args.font;
        m_units->setText(QString::fromStdString(m_args.units));
        ValidatorAdaptor::Install(
            m_xOffset, std::make_shared<RegexValidator>(kCompletePattern, kTypingPattern, "Invalid x offset"),
            UserInteraction());
        ValidatorAdaptor::Install(
            m_yPosition, std::make_shared<RegexValidator>(kCompletePattern, kTypingPattern, "Invalid Y position"),
            UserInteraction());
    } else {
        // The font is written back whether or not "Multiple" is ticked; multipleFonts goes to the
        // record beside it.
        m_args.font = m_font;
    }
    EnableFontChoice();
}

void SelectedLyricsDlg::EnableFontChoice() { m_choose->setEnabled(!m_multiple->isChecked()); }

} // namespace qs::dlg
