/*
 * Edits one TabArgs through a form of drop-down lists, edit lines and check boxes, plus a Font
 * button. The constructor builds and lays out the controls, and DoTransferData moves the values
 * between them and m_args. The font has no field of its own on the form: m_font holds the working
 * copy that the button edits.
 */
#include "qscore/dlg/markings/tabdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qscore/dlg/framework/fontchooser.h"

namespace qs::dlg {

TabDlg::TabDlg(QWidget* parent, TabArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Edit Guitar Tab"),
      m_args(args),
      m_track(new QComboBox(this)),
      m_chord(new QComboBox(this)),
      m_beat(new QLineEdit(this)),
      m_position(new QLineEdit(this)),
      m_showName(new QCheckBox("Show &name", this)),
      m_showMatrix(new QCheckBox("Show &matrix", this))
{
    m_chord->setObjectName("chord");
    m_beat->setObjectName("beat");
    m_position->setObjectName("position");
    Form()->addRow("Chord", m_chord);
    Form()->addRow("&Track", m_track);
    Form()->addRow("&Beat", m_beat);
    Form()->addRow("&Position", m_position);
    Form()->addRow(m_showName);
    Form()->addRow(m_showMatrix);
    QPushButton* font = Buttons()->addButton("&Font...", QDialogButtonBox::ActionRole);
    font->setObjectName("font");
    // The button works on m_font alone, so m_args.font stays as it was until a Get transfer.
    connect(font, &QPushButton::clicked, this, [this] { ChooseFont(this, m_font); });
}

void TabDlg::DoTransferData(TransferDirection direction)
{
    TransferComboBox(m_track, m_args.track, direction);
    TransferComboBox(m_chord, m_args.chord, direction);
    TransferText(m_beat, m_args.beat, direction);
    TransferNumber(m_position, m_args.position, direction);
    TransferCheckBox(m_showName, m_args.showName, direction);
    TransferCheckBox(m_showMatrix, m_args.showMatrix, direction);
    // The font isn't held by a control, so both directions are written out: Set loads the working
    // copy, Get writes it back.
    if (direction == TransferDirection::Set) {
        m_font = m_args.font;
    } else {
        m_args.font = m_font;
    }
}

} // namespace qs::dlg
