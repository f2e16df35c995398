#include "qscore/dlg/registerdialogs.h"

#include "platform/qt/qtuserinteraction.h"
#include "qscore/dlg/accidentdlg.h"
#include "qscore/dlg/channelpressuredlg.h"
#include "qscore/dlg/channelpressureeditor.h"
#include "qscore/dlg/editnotedlg.h"
#include "qscore/dlg/editselecteddlg.h"
#include "qscore/dlg/endofsongdlg.h"
#include "qscore/dlg/endofsongedit.h"
#include "qscore/dlg/eventeditor.h"
#include "qscore/dlg/keysigdlg.h"
#include "qscore/dlg/midieventdlg.h"
#include "qscore/dlg/multibarrestdlg.h"
#include "qscore/dlg/ornamentdlg.h"
#include "qscore/dlg/pitchwheeldlg.h"
#include "qscore/dlg/pitchwheeleditor.h"
#include "qscore/dlg/regiondlg.h"
#include "qscore/dlg/registertransferdialog.h"
#include "qscore/dlg/scaleregiondlg.h"
#include "qscore/dlg/selectdlg.h"
#include "qscore/dlg/sysexdlg.h"
#include "qscore/dlg/sysexeditor.h"
#include "qscore/dlg/tempodlg.h"
#include "qscore/dlg/timesigdlg.h"
#include "qscore/dlg/tupletdlg.h"
#include "qscore/dlg/warningdlg.h"

namespace qs::dlg {

void RegisterDialogs(platform::qt::QtUserInteraction& ui)
{
    // One line per dialog: RegisterTransferDialog<TheDlg, TheArgs>(ui, kTheDialogId);
    WarningDlg::Register(ui);
    RegisterTransferDialog<ChannelPressureDlg, ChannelPressureArgs>(ui, kChannelPressureDialogId);
    RegisterTransferDialog<MidiEventDlg, MidiEventArgs>(ui, kMidiEventDialogId);
    RegisterTransferDialog<PitchWheelDlg, PitchWheelArgs>(ui, kPitchWheelDialogId);
    RegisterTransferDialog<SysExDlg, SysExArgs>(ui, kSysExDialogId);
    RegisterTransferDialog<TempoDlg, TempoArgs>(ui, kTempoDialogId);
    RegisterTransferDialog<TimeSigDlg, TimeSigArgs>(ui, kTimeSigDialogId);
    RegisterTransferDialog<TupletDlg, TupletArgs>(ui, kTupletDialogId);
    RegisterTransferDialog<RegionDlg, RegionArgs>(ui, kRegionDialogId);
    RegisterTransferDialog<ScaleRegionDlg, ScaleRegionArgs>(ui, kScaleRegionDialogId);
    RegisterTransferDialog<MultiBarRestDlg, MultiBarRestArgs>(ui, kMultiBarRestDialogId);
    RegisterTransferDialog<OrnamentDlg, OrnamentArgs>(ui, kOrnamentDialogId);
    RegisterTransferDialog<KeySigDlg, KeySigArgs>(ui, kKeySigDialogId);
    RegisterTransferDialog<EndOfSongDlg, EndOfSongArgs>(ui, kEndOfSongDialogId);
    RegisterTransferDialog<SelectDlg, SelectArgs>(ui, kSelectDialogId);
    RegisterTransferDialog<EditNoteDlg, EditNoteArgs>(ui, kEditNoteDialogId);
    RegisterTransferDialog<AccidentDlg, AccidentArgs>(ui, kAccidentDialogId);
    RegisterTransferDialog<EditSelectedDlg, EditSelectedArgs>(ui, kEditSelectedDialogId);
}

} // namespace qs::dlg
