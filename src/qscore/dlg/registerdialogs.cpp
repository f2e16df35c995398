#include "qscore/dlg/registerdialogs.h"

#include "platform/qt/qtuserinteraction.h"
#include "qscore/dlg/registertransferdialog.h"
#include "qscore/dlg/warningdlg.h"

namespace qs::dlg {

void RegisterDialogs(platform::qt::QtUserInteraction& ui)
{
    // One line per dialog: RegisterTransferDialog<TheDlg, TheArgs>(ui, kTheDialogId);
    WarningDlg::Register(ui);
}

} // namespace qs::dlg
