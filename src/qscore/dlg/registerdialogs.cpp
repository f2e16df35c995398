#include "qscore/dlg/registerdialogs.h"

#include "platform/qt/qtuserinteraction.h"
#include "qscore/dlg/endofsongdlg.h"
#include "qscore/dlg/endofsongedit.h"
#include "qscore/dlg/keysigdlg.h"
#include "qscore/dlg/ornamentdlg.h"
#include "qscore/dlg/registertransferdialog.h"
#include "qscore/dlg/selectdlg.h"

namespace qs::dlg {

void RegisterDialogs(platform::qt::QtUserInteraction& ui)
{
    // One line per dialog: RegisterTransferDialog<TheDlg, TheArgs>(ui, kTheDialogId);
    RegisterTransferDialog<OrnamentDlg, OrnamentArgs>(ui, kOrnamentDialogId);
    RegisterTransferDialog<KeySigDlg, KeySigArgs>(ui, kKeySigDialogId);
    RegisterTransferDialog<EndOfSongDlg, EndOfSongArgs>(ui, kEndOfSongDialogId);
    RegisterTransferDialog<SelectDlg, SelectArgs>(ui, kSelectDialogId);
}

} // namespace qs::dlg
