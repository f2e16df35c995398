#include "qscore/dlg/registerdialogs.h"

#include "platform/qt/qtuserinteraction.h"
#include "qscore/dlg/registertransferdialog.h"

namespace qs::dlg {

void RegisterDialogs(platform::qt::QtUserInteraction& ui)
{
    // One line per dialog: RegisterTransferDialog<TheDlg, TheArgs>(ui, kTheDialogId);
    (void)ui;
}

} // namespace qs::dlg
