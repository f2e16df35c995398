// The main window's Undo and Redo, the whole-song selection commands, the
// song-wide lyric and patch commands, and the player's repeat switch and
// device reset.
#include <memory>
#include <string>

#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/page/pagewindow.h"
#include "qscore/play/iplaywindowmodel.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/windows/busycursor.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {
namespace {

// The item's text, with the caption of the step it would replay when the step has one.
std::string StepText(const std::string& command, const std::string& caption)
{
    return caption.empty() ? command : command + " " + caption;
}

} // namespace

void QSFrameWindow::AddUndoCommands()
{
    m_commands.Add(24321, {"Undo",
                           "Ctrl+Z",
                           [this] { CMUndo(); },
                           [this] { return CanUndo(); },
                           false,
                           {},
                           [this] {
                               const auto* undo = UndoList();
                               return StepText("Undo", CanUndo() ? undo->GetUndoCaption() : std::string{});
                           }});
    m_commands.Add(24329, {"Redo",
                           "Ctrl+Y",
                           [this] { CMRedo(); },
                           [this] { return CanRedo(); },
                           false,
                           {},
                           [this] {
                               const auto* undo = UndoList();
                               const bool hasStep = undo && !undo->IsRedoListEmpty();
                               return StepText("Redo", hasStep ? undo->GetRedoCaption() : std::string{});
                           }});
    m_commands.Add(210, {"Select &All", "Ctrl+A", [this] { CMSelectAll(); }});
    const auto onSong = [this](void (ISong::*edit)()) {
        return [this, edit] {
            if (const auto song = SongOf(m_context)) ((*song).*edit)();
        };
    };
    m_commands.Add(32806, {"Align Selected Lyrics", "", onSong(&ISong::AlignLyrics), {}, true});
    // Each note takes the patch its track's patch list gives; no menu names it.
    m_commands.Add(347, {"",
                         "",
                         [this] {
                             if (const auto song = SongOf(m_context))
                                 song->TranslatePatches(m_context.SupportLists().GetRecordPatchList());
                         },
                         {},
                         true});
    m_commands.Add(211, {"&Deselect All", "", [this] { CMDeselectAll(); }});
    m_commands.Add(329, {"Aut&o Repeat",
                         "",
                         [this] { CMAutoRepeat(); },
                         {},
                         false,
                         [this] {
                             const auto flags = m_context.Services().GetControlFlags();
                             return flags && flags->playAutoRepeat;
                         }});
    m_commands.Add(462,
                   {"Reset &Devices", "", [this] { CMResetDevices(); }, [this] { return m_playModel && !IsBusy(); }});
}

const IUndo* QSFrameWindow::UndoList() const
{
    const auto* manager = UndoManagerOf(m_context);
    return manager ? &manager->GetUndo() : nullptr;
}

bool QSFrameWindow::CanUndo() const
{
    const auto* undo = UndoList();
    return SongOf(m_context) && undo && undo->CanUndo() && !(m_playModel && m_playModel->HoldsUndo());
}

bool QSFrameWindow::CanRedo() const
{
    const auto* undo = UndoList();
    return SongOf(m_context) && undo && !undo->IsRedoListEmpty() && undo->GetRedoCount() >= kLeastRedoRecords &&
           !(m_playModel && m_playModel->HoldsUndo());
}

void QSFrameWindow::CMUndo() { ReplayStep(&ISong::Undo); }

void QSFrameWindow::CMRedo() { ReplayStep(&ISong::Redo); }

void QSFrameWindow::ReplayStep(void (ISong::*replay)())
{
    const auto song = SongOf(m_context);
    if (!song) return;
    // A long step takes a while to replay and the page a while to build.
    const BusyCursor busy;
    {
        // The replay touches many objects: the page is built once after it
        // instead of object by object, also when the replay throws.
        const auto suppressed = SuppressDisplayChanges();
        ((*song).*replay)();
    }
    RebuildPage();
    // Undo or Redo may bring the song back to the one saved, or away from it.
    UpdateCaption();
}

void QSFrameWindow::CMSelectAll()
{
    const auto song = SongOf(m_context);
    if (!song) return;
    {
        const BusyCursor busy;
        song->SelectAll();
    }
    Page().Invalidate(false);
}

void QSFrameWindow::CMDeselectAll()
{
    const auto song = SongOf(m_context);
    if (!song) return;
    // Emptying the selection list announces itself, and that repaints the handles.
    const BusyCursor busy;
    song->DeselectAll();
}

void QSFrameWindow::CMAutoRepeat()
{
    const auto flags = m_context.Services().GetControlFlags();
    if (!flags) return;
    auto flipped = std::make_shared<ControlFlags>(*flags);
    flipped->playAutoRepeat = !flipped->playAutoRepeat;
    m_context.Services().SetControlFlags(std::move(flipped));
}

void QSFrameWindow::CMResetDevices()
{
    if (!m_playModel) return;
    const BusyCursor busy;
    m_playModel->ResetMidiInput();
}

} // namespace qs
