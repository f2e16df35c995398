/*
 * Ties dialog ids to the dialog classes and record types that serve them, all on one Qt user
 * interaction. Code that wants a dialog, such as RunEventEditDialog, passes an id and a record to
 * RunTransferDialog and reads the same record back after Ok. The id and the record type given here
 * therefore have to agree with those used at the call. Most entries go through the
 * RegisterTransferDialog template, while a few dialogs bring a registration function of their own.
 */
#include "qscore/dlg/registerdialogs.h"

#include "platform/qt/qtuserinteraction.h"
#include "qscore/dlg/autolayout/autolayoutdlg.h"
#include "qscore/dlg/clipboard/pastespecialdlg.h"
#include "qscore/dlg/clipboard/replicatedlg.h"
#include "qscore/dlg/edit/compressdlg.h"
#include "qscore/dlg/edit/quantisedlg.h"
#include "qscore/dlg/edit/regionlengthdlg.h"
#include "qscore/dlg/edit/shiftdlg.h"
#include "qscore/dlg/edit/transposedlg.h"
#include "qscore/dlg/events/channelpressuredlg.h"
#include "qscore/dlg/events/midieventdlg.h"
#include "qscore/dlg/events/pitchwheeldlg.h"
#include "qscore/dlg/events/sysexdlg.h"
#include "qscore/dlg/framework/fontchooser.h"
#include "qscore/dlg/framework/registertransferdialog.h"
#include "qscore/dlg/markings/clefdlg.h"
#include "qscore/dlg/markings/endofsongdlg.h"
#include "qscore/dlg/markings/keysigdlg.h"
#include "qscore/dlg/markings/markerdlg.h"
#include "qscore/dlg/markings/multibarrestdlg.h"
#include "qscore/dlg/markings/ornamentdlg.h"
#include "qscore/dlg/markings/regiondlg.h"
#include "qscore/dlg/markings/scaleregiondlg.h"
#include "qscore/dlg/markings/tabdlg.h"
#include "qscore/dlg/markings/tempodlg.h"
#include "qscore/dlg/markings/timesigdlg.h"
#include "qscore/dlg/markings/tupletdlg.h"
#include "qscore/dlg/notes/accidentdlg.h"
#include "qscore/dlg/notes/editnotedlg.h"
#include "qscore/dlg/notes/editselecteddlg.h"
#include "qscore/dlg/select/selectdlg.h"
#include "qscore/dlg/settings/aboutdlg.h"
#include "qscore/dlg/settings/configurationdlg.h"
#include "qscore/dlg/settings/displaypreferencesdlg.h"
#include "qscore/dlg/settings/gotodlg.h"
#include "qscore/dlg/settings/informationdlg.h"
#include "qscore/dlg/settings/layoutdlg.h"
#include "qscore/dlg/settings/metronomedlg.h"
#include "qscore/dlg/settings/mididevicedlg.h"
#include "qscore/dlg/settings/midifilepreferencesdlg.h"
#include "qscore/dlg/settings/pagesetupdlg.h"
#include "qscore/dlg/settings/preferencesdlg.h"
#include "qscore/dlg/settings/printdialogs.h"
#include "qscore/dlg/settings/statisticsdlg.h"
#include "qscore/dlg/staves/addstavedlg.h"
#include "qscore/dlg/staves/choosetrackdlg.h"
#include "qscore/dlg/staves/edittrackdlg.h"
#include "qscore/dlg/staves/stavetitledlg.h"
#include "qscore/dlg/texts/lyricdlg.h"
#include "qscore/dlg/texts/selectedlyricsdlg.h"
#include "qscore/dlg/texts/textdlg.h"
#include "qscore/dlg/warning/warningdlg.h"
#include "qscore/editors/clipboard/currentfontargs.h"
#include "qscore/editors/events/channelpressureeditor.h"
#include "qscore/editors/events/eventeditor.h"
#include "qscore/editors/events/pitchwheeleditor.h"
#include "qscore/editors/events/sysexeditor.h"
#include "qscore/editors/markings/endofsongeditor.h"
#include "qscore/editors/settings/aboutargs.h"
#include "qscore/editors/settings/displaypreferenceseditor.h"
#include "qscore/editors/settings/informationargs.h"
#include "qscore/editors/settings/layouteditor.h"
#include "qscore/editors/settings/listboxargs.h"
#include "qscore/editors/settings/metronomeargs.h"
#include "qscore/editors/settings/mididevicesargs.h"
#include "qscore/editors/settings/midifilepreferencesargs.h"
#include "qscore/editors/settings/pagesetupargs.h"
#include "qscore/editors/settings/preferenceseditor.h"

namespace qs::dlg {

// Has to run before the first dialog is asked for by its id. It takes the concrete Qt class,
// whereas RunEventEditDialog and the constructors of the dialogs need only
// platform::IUserInteraction. A new entry needs the dialog, its record and its id declared above:
// editselecteddlg.h includes its record's header itself, while other records, such as those for
// settings, have an include of their own in this list.
void RegisterDialogs(platform::qt::QtUserInteraction& ui)
{
    // One line per dialog: RegisterTransferDialog<TheDlg, TheArgs>(ui, kTheDialogId);
    WarningDlg::Register(ui);
    // RunEventEditDialog takes the id as a plain int, so the types alone do not tie an id to its
    // record. When an entry is copied for a new dialog, change the class, the record and the id
    // together, and give each dialog an id that no other entry uses.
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
    // SelectDlg holds a reference to its record: a Set transfer fills the controls from it and a
    // Get transfer writes them back. Before a Get, a typed MIDI value such as 60 is first turned
    // into octave, letter and accidental, while 128, if not an item of the list, fails the
    // validator and leaves those fields alone.
    RegisterTransferDialog<SelectDlg, SelectArgs>(ui, kSelectDialogId);
    RegisterTransferDialog<EditNoteDlg, EditNoteArgs>(ui, kEditNoteDialogId);
    RegisterTransferDialog<AccidentDlg, AccidentArgs>(ui, kAccidentDialogId);
    // Shares the NoteColumns layout with EditNoteDlg but not the record or the id, since its boxes
    // can also hold "[multiple]" or a relative "+n". A control renamed in one dialog must keep the
    // name that NoteColumns::Shared reads from both.
    RegisterTransferDialog<EditSelectedDlg, EditSelectedArgs>(ui, kEditSelectedDialogId);
    // The class says Add, the record and the id say Edit: callers reach this dialog through
    // kEditStaveDialogId.
    RegisterTransferDialog<AddStaveDlg, EditStaveArgs>(ui, kEditStaveDialogId);
    RegisterTransferDialog<StaveTitleDlg, StaveTitleArgs>(ui, kStaveTitleDialogId);
    RegisterTransferDialog<EditTrackDlg, EditTrackArgs>(ui, kEditTrackDialogId);
    RegisterTransferDialog<LyricDlg, LyricArgs>(ui, kLyricDialogId);
    RegisterTransferDialog<TextDlg, TextArgs>(ui, kTextDialogId);
    RegisterTransferDialog<SelectedLyricsDlg, SelectedLyricsArgs>(ui, kSelectedLyricsDialogId);
    RegisterTransferDialog<TabDlg, TabArgs>(ui, kTabDialogId);
    RegisterTransferDialog<MarkerDlg, MarkerArgs>(ui, kMarkerDialogId);
    RegisterTransferDialog<QuantiseDlg, QuantiseArgs>(ui, kQuantiseDialogId);
    RegisterTransferDialog<TransposeDlg, TransposeArgs>(ui, kTransposeDialogId);
    RegisterTransferDialog<ShiftDlg, ShiftArgs>(ui, kShiftDialogId);
    // Only the user interaction is passed, so the id and the record are settled inside
    // RegionLengthDlg; a change to either belongs there.
    RegionLengthDlg::Register(ui);
    // Both the record and the id live in namespace data here, unlike PreferencesDlg below, where
    // only the record needs the qualifier.
    RegisterTransferDialog<CompressDlg, data::CompressArgs>(ui, data::kCompressDialogId);
    RegisterTransferDialog<ClefDlg, ClefArgs>(ui, kClefDialogId);
    RegisterTransferDialog<AutoLayoutDlg, AutoLayoutArgs>(ui, kAutoLayoutDialogId);
    RegisterTransferDialog<GotoDlg, GotoArgs>(ui, kGotoDialogId);
    RegisterTransferDialog<ChooseTrackDlg, ChooseTrackArgs>(ui, kChooseTrackDialogId);
    RegisterTransferDialog<DisplayPreferencesDlg, DisplayPreferencesArgs>(ui, kDisplayPreferencesDialogId);
    RegisterTransferDialog<PreferencesDlg, data::PreferencesArgs>(ui, kPreferencesDialogId);
    RegisterTransferDialog<LayoutDlg, LayoutArgs>(ui, kLayoutDialogId);
    RegisterTransferDialog<MidiDeviceDlg, MidiDeviceArgs>(ui, kMidiDevicesDialogId);
    RegisterTransferDialog<MetronomeDlg, MetronomeArgs>(ui, kMetronomeDialogId);
    RegisterTransferDialog<InformationDlg, InformationArgs>(ui, kInformationDialogId);
    // This dialog and StatisticsDlg use the same record type, so the id alone tells them apart,
    // and a change to ListBoxArgs reaches both.
    RegisterTransferDialog<ConfigurationDlg, ListBoxArgs>(ui, kConfigurationDialogId);
    RegisterTransferDialog<StatisticsDlg, ListBoxArgs>(ui, kStatisticsDialogId);
    RegisterTransferDialog<MidiFilePreferencesDlg, MidiFilePreferencesArgs>(ui, kMidiFilePreferencesDialogId);
    RegisterTransferDialog<AboutDlg, AboutArgs>(ui, kAboutDialogId);
    // Takes no id or record here, as those are chosen within the function. Page setup is not
    // covered by this call from the list's point of view: it has its own entry next.
    RegisterPrintDialogs(ui);
    RegisterTransferDialog<PageSetupDlg, PageSetupArgs>(ui, kPageSetupDialogId);
    RegisterTransferDialog<ReplicateDlg, ReplicateArgs>(ui, kReplicateDialogId);
    PasteSpecialDlg::Register(ui);
    // Names neither a dialog class nor a record type, but the id is still picked here, so the code
    // that asks for the current font has to use this same constant.
    RegisterFontChooser(ui, kCurrentFontDialogId);
}

} // namespace qs::dlg
