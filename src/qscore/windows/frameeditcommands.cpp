// The main window's commands that change the selection or the music at the
// current position as one undoable step each, and Auto Layout.
#include <QApplication>
#include <QEventLoop>

#include <exception>
#include <expected>
#include <memory>
#include <string>
#include <utility>

#include "common/logger.h"
#include "common/playerstatus.h"
#include "platform/iuserinteraction.h"
#include "qscore/base/names/builtintables.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/dlg/autolayout/processdlg.h"
#include "qscore/editors/edit/autolayoutcommand.h"
#include "qscore/editors/edit/compresscommand.h"
#include "qscore/editors/edit/quantisecommand.h"
#include "qscore/editors/edit/regioncommands.h"
#include "qscore/editors/edit/selectioncommands.h"
#include "qscore/editors/edit/transposecommand.h"
#include "qscore/editors/edit/tupletcommand.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/play/iplaywindowmodel.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/tools/beamwarningcallback.h"
#include "qscore/tools/tiewarningcallback.h"
#include "qscore/windows/busycursor.h"
#include "qscore/windows/flagscope.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {
namespace {

constexpr int kNotInverted = 0;

} // namespace

// Besides Auto Layout's own flag, this looks at playing and recording. Without a play model
// neither can be going on, so the answer is then false. The enablers in AddEditCommands rest on
// it, directly or through HasSelectionToEdit.
bool QSFrameWindow::IsBusy() const
{
    if (m_autoLayoutRunning) return true;
    return m_playModel && (m_playModel->IsPlaying() || m_playModel->IsRecording());
}

// Answers false with no song, so the commands it enables need no separate test for one in their
// enablers.
bool QSFrameWindow::HasSelectionToEdit() const
{
    const auto song = SongOf(m_context);
    return !IsBusy() && song && !song->GetSelectList().IsEmpty();
}

// The returned function keeps a plain pointer to this window and calls its Warning, so it must not
// be called after the window is gone. The commands below pass it straight into the call that uses
// it.
WarningFunction QSFrameWindow::ForwardingWarning()
{
    return [this](const std::string& text, CanDisableWarning kind, const std::function<bool()>& isEnabled,
                  const std::function<void(bool)>& setEnabled) { return Warning(text, kind, isEnabled, setEnabled); };
}

void QSFrameWindow::AddEditCommands()
{
    const auto notBusy = [this] { return !IsBusy(); };
    const auto hasSelection = [this] { return HasSelectionToEdit(); };
    // The run function is copied into the wrapper, which therefore stays valid after
    // AddEditCommands returns. The cursor object lives for one run and ends with it, also when the
    // run throws.
    const auto withWaitCursor = [](auto run) {
        return [run] {
            const BusyCursor busy;
            run();
        };
    };
    // The dialog command's result is dropped here, unlike in CMTupletiseSelected, where it decides
    // whether the page is rebuilt.
    m_commands.Add(310, {"&Quantise...", "", [this] { (void)dlg::RunQuantiseCommand(*m_interaction, m_context); },
                         hasSelection, true});
    m_commands.Add(311, {"&Transpose...", "", [this] { (void)dlg::RunTransposeCommand(*m_interaction, m_context); },
                         hasSelection, true});
    m_commands.Add(
        316, {"S&hift...", "", [this] { (void)dlg::RunShiftCommand(*m_interaction, m_context); }, hasSelection, true});
    m_commands.Add(317, {"&Compress/Expand...", "",
                         [this] { (void)dlg::RunCompressCommand(*m_interaction, m_context); }, hasSelection, true});
    // The region commands need no selected objects, so they are held back only while the window is
    // busy.
    m_commands.Add(319, {"&Insert region...", "",
                         [this] { (void)dlg::RunInsertRegionCommand(*m_interaction, m_context); }, notBusy, true});
    m_commands.Add(320, {"&Delete region...", "",
                         [this] { (void)dlg::RunDeleteRegionCommand(*m_interaction, m_context); }, notBusy, true});
    // Enabled without a selection too, so SetSelectionVisible can be reached with nothing
    // selected.
    m_commands.Add(220, {"&Hide Selected", "", [this] { dlg::SetSelectionVisible(m_context, false); }, notBusy, true});
    m_commands.Add(221, {"Sho&w Selected", "", [this] { dlg::SetSelectionVisible(m_context, true); }, notBusy, true});
    m_commands.Add(
        24326, {"C&lear", "", withWaitCursor([this] { (void)dlg::ClearSelection(m_context); }), hasSelection, true});
    m_commands.Add(32822, {"Tie", "", [this] { CMTieSelected(); }, hasSelection, true});
    m_commands.Add(32823, {"Slur", "", [this] { CMSlurSelected(); }, hasSelection, true});
    m_commands.Add(32824, {"Beam", "", [this] { CMBeamSelected(); }, hasSelection, true});
    m_commands.Add(32825, {"Tuplet", "", [this] { CMTupletiseSelected(); }, hasSelection, true});
    m_commands.Add(356, {"&Auto Layout...", "", [this] { CMAutoLayout(); }, hasSelection, true});
}

void QSFrameWindow::CMTieSelected()
{
    const auto song = SongOf(m_context);
    if (!song) return;
    // The callback carries the song's warnings back to this window's Warning while the notes are
    // being tied.
    song->TieSelectedNotes(kNotInverted, MakeTieWarningCallback(&m_context, ForwardingWarning()));
    RebuildPage();
}

void QSFrameWindow::CMSlurSelected()
{
    const auto song = SongOf(m_context);
    if (!song) return;
    // Slurs share the tie warning callback; beams have one of their own.
    song->SlurSelectedNotes(kNotInverted, MakeTieWarningCallback(&m_context, ForwardingWarning()));
    RebuildPage();
}

void QSFrameWindow::CMBeamSelected()
{
    const auto song = SongOf(m_context);
    if (!song) return;
    song->BeamSelectedNotes(kNotInverted, MakeBeamWarningCallback(&m_context, ForwardingWarning()));
    RebuildPage();
}

// The page is rebuilt only when the command reports true, whereas Tie, Slur and Beam rebuild it
// after each call on a song.
void QSFrameWindow::CMTupletiseSelected()
{
    if (dlg::RunTupletCommand(*m_interaction, m_context, MakeTieWarningCallback(&m_context, ForwardingWarning())))
        RebuildPage();
}

// Takes the options through the dialog, stores them, then runs the layout inside a block whose
// scope objects mark the window as busy. Leaving the dialog without accepting returns before
// anything is stored or changed.
void QSFrameWindow::CMAutoLayout()
{
    if (m_context.Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    dlg::AutoLayoutArgs options;
    const auto config = m_context.Services().GetConfig();
    // Loaded before the list is filled, so that the stored resolution is already in place by then.
    // Without a configuration the options keep their defaults and are not saved later.
    if (config) options.Load(*config);
    if (const auto* names = m_context.SupportLists().GetNoteNames()) options.FillResolutionList(*names);
    // Turns a refusal text into the error the dialog receives; no text means the options are
    // accepted.
    const auto accepted = [](const dlg::AutoLayoutArgs& args) -> std::expected<bool, std::string> {
        if (auto refusal = dlg::AutoLayoutRefusal(args)) return std::unexpected(std::move(*refusal));
        return true;
    };
    if (!dlg::RunEditorDialog(*m_interaction, dlg::kAutoLayoutDialogId, options, accepted)) return;
    // A stored resolution the list does not hold is not kept.
    if (options.resolutions.selected < 0) options.Resolution.clear();
    // Comes before Save, so that what is stored is the resolution chosen in the dialog.
    options.TakeChosenResolution();
    if (config) options.Save(*config);

    // Declared outside the block, so that the message is shown after the progress window and the
    // wait cursor are gone.
    std::string failure;
    {
        // Set before UpdateEnablers, which then finds IsBusy true. Being declared first, it is
        // also the last of the block's objects to be destroyed.
        const FlagScope running(m_autoLayoutRunning);
        const auto suppressed = SuppressDisplayChanges();
        UpdateEnablers();
        const BusyCursor busy;
        dlg::ProcessDlg progress(this);
        progress.show();
        progress.SetProgressText("Initialising...");
        // Lets the progress window paint before the run takes over this thread. Qt keeps the
        // excluded input events queued, so clicks made meanwhile arrive later.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The run stays on this thread: between its steps the window shows the
        // step and repaints, but takes no mouse or key input.
        const auto showStep = [&progress](const std::string& text) {
            progress.SetProgressText(text);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        try {
            // A failure can come back as an error result or as an exception; both end up in the
            // same text, and the steps after the block run either way.
            const auto result = dlg::RunAutoLayoutCommand(
                m_context, options, showStep, MakeAutoLayoutBeamWarningCallback(&m_context, ForwardingWarning()));
            if (!result) failure = result.error().text;
        } catch (const std::exception& error) {
            QS_LOG(error) << "auto layout stopped: " << error.what();
            failure = error.what();
        }
    }
    // The progress window had the focus: keys go to this window again.
    activateWindow();
    // Done after a failure as well, since the steps finished before it stay in the song.
    RebuildPage();
    // The flag's scope has ended, so this second call lets the commands be enabled again.
    UpdateEnablers();
    if (!failure.empty()) {
        // The sentence adds its own full stop: a failure text "no staves" reads "Auto Layout could
        // not finish: no staves. What it changed so far...".
        m_interaction->MessageBox(ProductCaption,
                                  "Auto Layout could not finish: " + failure +
                                      ". What it changed so far can be undone with Undo.",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Error);
    }
}

} // namespace qs
