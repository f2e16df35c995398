/*
 * Lets the user pick or type a key and a stave and enter a play start offset, all bound to the
 * caller's record.
 */
#include "qscore/dlg/markings/keysigdlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace qs::dlg {

KeySigDlg::KeySigDlg(QWidget* parent, KeySigArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Edit Key Signature"),
      m_args(args),
      m_keySig(new QComboBox(this)),
      m_stave(new QComboBox(this)),
      m_playStartOffset(new QLineEdit(this))
{
    m_keySig->setEditable(true);
    m_stave->setEditable(true);
    // Typed text is a choice, never a new item of the list.
    m_keySig->setInsertPolicy(QComboBox::NoInsert);
    m_stave->setInsertPolicy(QComboBox::NoInsert);
    // The ampersand makes Alt+K a shortcut to the box, because the form layout makes the field its
    // label's buddy.
    Form()->addRow("&Key Signature", m_keySig);
    Form()->addRow("&Stave", m_stave);
    Form()->addRow("&Play Start Offset", m_playStartOffset);
}

void KeySigDlg::DoTransferData(TransferDirection direction)
{
    // On OK this reads the field only after the base class has run its number check.
    TransferNumber(m_playStartOffset, m_args.playStartOffset, direction);
    TransferComboBox(m_keySig, m_args.keySig, direction);
    TransferComboBox(m_stave, m_args.stave, direction);
}

} // namespace qs::dlg
