// The main window's stave and track commands: the Edit Track and Edit
// Selected Lyrics dialogs, and adding and deleting staves and tracks (a
// stave's own dialogs are the editors' list's, reached through Edit).

#include <memory>
#include <utility>

#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/editmode.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/editors/framework/editmodescope.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/staves/trackeditor.h"
#include "qscore/editors/texts/selectedlyricseditor.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/stavelist.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbuilder.h"
#include "qscore/song/track.h"
#include "qscore/windows/busycursor.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {
namespace {

// The kind of stave each Add Stave command makes, as the clef it starts with.
constexpr std::pair<int, ClefType> kAddStaveCommands[]{
    {357, ClefType::Treble},
    {358, ClefType::Bass},
    {359, ClefType::Alto},
    {360, ClefType::Tenor},
    {361, ClefType::Drum},
    {424, ClefType::Drum},
    {32816, ClefType::BarberShopTreble},
    {32817, ClefType::BarberShopBass},
};

// What a new track plays with until the user edits it.
constexpr int kNewTrackVelocity = 100;

} // namespace

// Enters the stave and track commands in the command table. The stave commands share CMAddStave
// and differ only by id, so an id added here needs a row in kAddStaveCommands too, or running it
// does nothing.
void QSFrameWindow::AddStaveCommands()
{
    // The id is captured by value, because the returned function runs long after this call; the
    // window is captured by pointer and has to outlive its command table.
    const auto stave = [this](int id) { return [this, id] { CMAddStave(id); }; };
    m_commands.Add(424, {"Add &Stave...", "", stave(424), {}, true});
    m_commands.Add(357, {"Add Treble Stave", "", stave(357), {}, true});
    m_commands.Add(358, {"Add Bass Stave", "", stave(358), {}, true});
    m_commands.Add(359, {"Add Alto Stave", "", stave(359), {}, true});
    m_commands.Add(360, {"Add Tenor Stave", "", stave(360), {}, true});
    m_commands.Add(361, {"Add Drum Stave", "", stave(361), {}, true});
    m_commands.Add(32816, {"Add Barbershop Treble Stave", "", stave(32816), {}, true});
    m_commands.Add(32817, {"Add Barbershop Bass Stave", "", stave(32817), {}, true});
    m_commands.Add(354, {"Delete Stave", "", [this] { CMDeleteStave(); }, {}, true});
    m_commands.Add(460, {"Add T&rack...", "", [this] { CMAddTrack(); }, {}, true});
    // Both 460 and 363 run CMAddTrack; only their texts differ.
    m_commands.Add(363, {"Add Track", "", [this] { CMAddTrack(); }, {}, true});
    m_commands.Add(353, {"Delete Track",
                         "",
                         [this] {
                             const auto song = SongOf(m_context);
                             if (!song) return;
                             // An expired current track locks to null, which DeleteTrack ignores.
                             // Otherwise the temporary pointer keeps the track alive until
                             // DeleteTrack returns.
                             DeleteTrack(song->GetCurrentTrack().lock());
                         },
                         {},
                         true});
    m_commands.Add(32808, {"Edit Selected Lyrics...", "", [this] { CMEditSelectedLyrics(); },
                           [this] {
                               // Without a song, or with nothing selected, there are no lyrics for
                               // the dialog to work on.
                               const auto song = SongOf(m_context);
                               return song && !song->GetSelectList().IsEmpty();
                           },
                           true});
}

bool QSFrameWindow::EditTrack(Track& track)
{
    // shared_from_this needs a track already owned by a shared_ptr; for one on the stack it throws
    // std::bad_weak_ptr.
    return dlg::EditTrack({m_interaction, &m_context, &m_notifier}, track.shared_from_this());
}

void QSFrameWindow::CMEditSelectedLyrics()
{
    // The page is rebuilt only when Edit returns true; otherwise the command ends with the page as
    // it was.
    if (!dlg::SelectedLyricsEditor({m_interaction, &m_context, &m_notifier}).Edit()) return;
    RebuildPage();
}

void QSFrameWindow::CMAddStave(int commandId)
{
    if (m_context.Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    // The projection compares only the id of each pair: 358 finds the Bass row, and 361 and 424
    // both end at the Drum clef.
    const auto* command = std::ranges::find(kAddStaveCommands, commandId, &std::pair<int, ClefType>::first);
    if (command == std::end(kAddStaveCommands)) return;
    // A stave is placed on the page's lines, which must be laid out first.
    if (const Layout* layout = LayoutOf(m_context); layout == nullptr || !layout->GetCurrentRuler())
        LayOutScreenPage(1);
    // The layout is fetched again here, after the possible LayOutScreenPage, instead of relying on
    // what the test above saw.
    StaveList::AddNewStave(ScoreServices{SongOf(m_context), &m_notifier, UndoManagerOf(m_context),
                                         &m_context.Services().GetControlFlagsStore(),
                                         m_context.Services().GetScoreSettings()},
                           m_context.DialogMemory().GetAddStaveArgs(), command->second, "Add Stave",
                           LayoutOf(m_context), PageDetailsOf(m_context));
    m_notifier.Notify(SignalType::Repaint);
}

void QSFrameWindow::CMDeleteStave()
{
    // The view state holds the stave weakly: one that is already gone locks to null, and
    // DeleteStave returns at once.
    if (const auto* state = ViewStateOf(&m_context)) DeleteStave(state->current.stave.lock());
}

void QSFrameWindow::DeleteStave(const std::shared_ptr<Stave>& stave)
{
    const auto song = SongOf(m_context);
    // The checks come before the busy cursor and the new operation, so a refused delete starts no
    // operation in the song.
    if (!song || !stave || m_context.Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    const BusyCursor busy;
    // The operation has to be started before StaveOperations touches the song, so that the changes
    // fall under this name.
    song->StartNewOperation("Delete Stave", ISong::kOpenOperation);
    StaveOperations(ScoreServices{song, &m_notifier, UndoManagerOf(m_context),
                                  &m_context.Services().GetControlFlagsStore(),
                                  m_context.Services().GetScoreSettings()},
                    ViewStateOf(&m_context), LayoutOf(m_context))
        .DeleteStave(song, stave, m_context.EditSettings());
    // This only asks for a repaint, where DeleteTrack rebuilds the page.
    Page().Invalidate(false);
}

void QSFrameWindow::CMAddTrack()
{
    const auto song = SongOf(m_context);
    if (!song || m_context.Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    song->StartNewOperation("Add Track", ISong::kOpenOperation);
    // The name is made from the tracks already in the song, so it has to be worked out before the
    // new one joins them.
    const std::string name = MakeTrackName(song->GetTracks(), "Untitled Track", 0);
    auto track =
        MakeTrack(ScoreServices{song, &m_notifier, UndoManagerOf(m_context),
                                &m_context.Services().GetControlFlagsStore(), m_context.Services().GetScoreSettings()},
                  name, 0, 0, "", 0, 0, kNewTrackVelocity, SharpOrFlat::None, true, true, true, 0);
    // MakeTrack only creates the track; this call puts it in the song's list, with the undo
    // manager at hand to record it.
    AddTrackWithId(song->GetTracks(), track, m_notifier, *UndoManagerOf(m_context));
    // Sent last, so that whoever listens finds the new track already in the list.
    m_notifier.Notify(SignalType::TracksChanged);
}

// Moves the track's objects elsewhere through a dialog, then deletes the track. The order matters,
// because DeleteTrack takes along what is still attached; when the dialog returns false the track
// stays.
void QSFrameWindow::MergeTrack(const std::shared_ptr<Track>& track)
{
    if (!dlg::MoveTrackObjects({m_interaction, &m_context, &m_notifier}, track)) return;
    DeleteTrack(track);
}

// Deletes by way of the selection list: the track and what is attached to it become the whole
// selection, and the selected objects are then cleared in one go. The user's own selection is lost
// on the way.
void QSFrameWindow::DeleteTrack(const std::shared_ptr<Track>& track)
{
    const auto song = SongOf(m_context);
    if (!song || !track || m_context.Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    const BusyCursor busy;
    song->StartNewOperation("Delete Track", ISong::kOpenOperation);
    ISelectList& selection = song->GetSelectList();
    // Without this, objects the user had selected before would be deleted together with the track.
    selection.Clear();
    selection.AddObject(track);
    track->SelectAttached();
    {
        // Selected mode is meant for ClearObjects alone; the block ends it before the signal and
        // the rebuild run.
        const dlg::EditModeScope selected(m_context.EditSettings(), EditMode::Selected);
        selection.ClearObjects();
    }
    m_notifier.Notify(SignalType::TracksChanged);
    RebuildPage();
}

} // namespace qs
