#include "qscore/dlg/registerdialogs.h"

#include "platform/qt/qtuserinteraction.h"
#include "qscore/dlg/multibarrestdlg.h"
#include "qscore/dlg/regiondlg.h"
#include "qscore/dlg/registertransferdialog.h"
#include "qscore/dlg/scaleregiondlg.h"
#include "qscore/dlg/tempodlg.h"
#include "qscore/dlg/timesigdlg.h"
#include "qscore/dlg/tupletdlg.h"

namespace qs::dlg {

void RegisterDialogs(platform::qt::QtUserInteraction& ui)
{
    // One line per dialog: RegisterTransferDialog<TheDlg, TheArgs>(ui, kTheDialogId);
    (void)ui;
    RegisterTransferDialog<TempoDlg, TempoArgs>(ui, kTempoDialogId);
    RegisterTransferDialog<TimeSigDlg, TimeSigArgs>(ui, kTimeSigDialogId);
    RegisterTransferDialog<TupletDlg, TupletArgs>(ui, kTupletDialogId);
    RegisterTransferDialog<RegionDlg, RegionArgs>(ui, kRegionDialogId);
    RegisterTransferDialog<ScaleRegionDlg, ScaleRegionArgs>(ui, kScaleRegionDialogId);
    RegisterTransferDialog<MultiBarRestDlg, MultiBarRestArgs>(ui, kMultiBarRestDialogId);
}

} // namespace qs::dlg
