#include "qscore/dlg/registerdialogs.h"

#include "platform/qt/qtuserinteraction.h"
#include "qscore/dlg/accidentdlg.h"
#include "qscore/dlg/editnotedlg.h"
#include "qscore/dlg/editselecteddlg.h"
#include "qscore/dlg/registertransferdialog.h"

namespace qs::dlg {

void RegisterDialogs(platform::qt::QtUserInteraction& ui)
{
    // One line per dialog: RegisterTransferDialog<TheDlg, TheArgs>(ui, kTheDialogId);
    RegisterTransferDialog<EditNoteDlg, EditNoteArgs>(ui, kEditNoteDialogId);
    RegisterTransferDialog<AccidentDlg, AccidentArgs>(ui, kAccidentDialogId);
    RegisterTransferDialog<EditSelectedDlg, EditSelectedArgs>(ui, kEditSelectedDialogId);
}

} // namespace qs::dlg
