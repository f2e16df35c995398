/*
 * Shows one digits-only field for the clef's size and copies it to and from the caller's record,
 * which must outlive the dialog.
 */
#include "qscore/dlg/markings/clefdlg.h"

#include <QFormLayout>
#include <QLineEdit>

#include "qscore/dlg/framework/digitsonlyedit.h"

namespace qs::dlg {

ClefDlg::ClefDlg(QWidget* parent, ClefArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Clef"),
      m_args(args),
      m_size(MakeDigitsOnlyEdit(this, "displaySize", ui))
{
    Form()->addRow("Display size:", m_size);
}

// The size travels as text, so no conversion to a number happens here.
void ClefDlg::DoTransferData(TransferDirection direction) { TransferText(m_size, m_args.displaySize, direction); }

} // namespace qs::dlg
