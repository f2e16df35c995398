/*
 * Edits a tuplet's note count, span and visible flag: the constructor lays out the controls and
 * DoTransferData copies the three values to or from m_args.
 */
#include "qscore/dlg/markings/tupletdlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

#include "qscore/dlg/framework/digitsonlyedit.h"

namespace qs::dlg {

TupletDlg::TupletDlg(QWidget* parent, TupletArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Tuplet"),
      m_args(args),
      m_noOfNotes(MakeDigitsOnlyEdit(this, "noOfNotes", ui)),
      m_span(MakeDigitsOnlyEdit(this, "span", ui)),
      m_visible(new QCheckBox("Visible", this))
{
    m_visible->setObjectName("visible");
    Form()->addRow("No of Notes", m_noOfNotes);
    Form()->addRow("Span", m_span);
    Form()->addRow(m_visible);
}

void TupletDlg::DoTransferData(TransferDirection direction)
{
    // The two number fields are carried as text, so turning them into numbers is left to the
    // reader of m_args.
    TransferText(m_noOfNotes, m_args.noOfNotes, direction);
    TransferText(m_span, m_args.span, direction);
    TransferCheckBox(m_visible, m_args.visible, direction);
}

} // namespace qs::dlg
