/*
 * Opens, replays and forgets undo steps, and changes which objects, tracks and staves are selected
 * or marked. Undo and redo share one replay path that pauses recording while the stored changes
 * are applied to the song. The selection functions walk the song's lists and feed the select list,
 * while the marking functions go the other way and carry the selection over to flags on tracks and
 * staves.
 */
#include <string>

#include <gsl/gsl>

#include "qscleancore/inotifier.h"
#include "qscore/layout/stave.h"
#include "qscore/objects/selectfilter.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/listtypes.h"
#include "qscore/song/scoreobjectwalk.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecordingpause.h"

namespace qs {

// The mode decides what becomes of the history. kOpenOperation starts a step under the caption,
// kForgetHistory drops the undo list as well as the redo list, and any other value only clears
// redo. The notification goes out in every case, after the undo state has changed.
void Song::StartNewOperation(const std::string& caption, int mode)
{
    m_undoManager->NextSequence();
    IUndo& undo = m_undoManager->GetUndo();
    // A step that records is made unreachable by its first record, so that
    // one which records nothing and is taken back leaves Redo as it was.
    if (mode != kOpenOperation || !m_undoManager->IsEnabled()) undo.ClearRedoList();
    if (mode == kOpenOperation) {
        m_undoManager->BeginOperation();
        undo.Register(nullptr, nullptr, caption);
    } else if (mode == kForgetHistory) {
        undo.ClearUndoList();
        m_undoManager->ResetOperation();
    }
    m_notifier->Notify(std::string("StartNewOperation"), caption);
}

void Song::NextOperation()
{
    m_undoManager->NextSequence();
    m_undoManager->GetUndo().OnNextOperation();
}

void Song::ClearUndo()
{
    m_undoManager->NextSequence();
    m_undoManager->GetUndo().ClearRedoList();
    m_undoManager->GetUndo().ClearUndoList();
}

void Song::Undo()
{
    // Leaving here keeps the selection as it is, because Replay empties it even before the first
    // record is applied.
    if (!m_undoManager->GetUndo().CanUndo()) {
        return;
    }
    Replay(false);
}

void Song::Redo()
{
    const IUndo& undo = m_undoManager->GetUndo();
    // A redo list with fewer than kLeastRedoRecords records counts as having nothing to redo, even
    // though it is not empty.
    if (undo.IsRedoListEmpty() || undo.GetRedoCount() < kLeastRedoRecords) {
        return;
    }
    Replay(true);
}

// The inner block matters: the replay flag is cleared first and the recording pause ends next,
// both before RedoOperation or EndOperation runs. Both are also released if a record throws while
// it is being replayed.
void Song::Replay(bool redo)
{
    m_undoManager->NextSequence();
    {
        const UndoRecordingPause replaying(m_undoManager);
        m_undoManager->SetFlag(true);
        const auto replayed = gsl::finally([this] { m_undoManager->SetFlag(false); });
        m_selectList->Clear();
        // Needs the song to be owned by a shared_ptr; otherwise shared_from_this throws.
        auto self = shared_from_this();
        if (redo) {
            m_undoManager->GetUndo().Redo(self);
        } else {
            m_undoManager->GetUndo().Undo(self);
        }
    }
    if (redo) {
        m_undoManager->RedoOperation();
    } else {
        m_undoManager->EndOperation();
    }
}

void Song::SelectAll()
{
    ISelectList::Objects objects;
    auto collect = [&objects](const std::shared_ptr<MusicObjectImpl>& object) { objects.push_back(object); };
    // The keyed lists and the texts, in the order every walk of the song takes.
    for (const int listType : AllListTypes()) {
        // A list type without a keyed list yields null here, and of those only the texts are
        // collected.
        if (const ObjectList* list = KeyedList(listType)) {
            ForEachScoreObject(*list, ListName(listType), collect);
        } else if (listType == kTextList) {
            ForEachScoreObject(m_textList, ListName(listType), collect);
        }
    }
    m_selectList->SetObjects(objects);
}

void Song::DeselectAll() { m_selectList->Clear(); }

void Song::SelectSpecial(const SelectFilter& filter)
{
    auto select = [&filter](const std::shared_ptr<MusicObjectImpl>& object) { object->SelectSpecial(filter); };
    // Only the keyed lists: texts take no part in Select Special.
    for (const int listType : AllListTypes()) {
        if (const ObjectList* list = KeyedList(listType)) ForEachScoreObject(*list, ListName(listType), select);
    }
}

void Song::SelectStave(const std::shared_ptr<Stave>& stave)
{
    // Only the note list is searched, so clefs and key signatures on the stave, which are kept in
    // another list, stay unselected.
    ForEachScoreObject(m_noteList, "notelist", [&](const std::shared_ptr<MusicObjectImpl>& object) {
        if (object->GetStave() == stave) {
            m_selectList->AddObject(object);
        }
    });
}

void Song::DeselectStave(const std::shared_ptr<Stave>& stave)
{
    ForEachScoreObject(m_noteList, "notelist", [&](const std::shared_ptr<MusicObjectImpl>& object) {
        if (object->GetStave() == stave) {
            m_selectList->RemoveObject(object);
        }
    });
}

void Song::ClearSelectionMarks()
{
    for (const auto& track : m_tracks) {
        track->SetSaveFlag(false);
    }
    for (const auto& stave : m_staves) {
        stave->SetSelectionMark(0);
    }
}

// Only sets marks and never removes one, so marks from an earlier call remain unless
// ClearSelectionMarks runs first.
void Song::MarkSelectedTracksAndStaves()
{
    for (const auto& track : m_tracks) {
        if (m_selectList->IsSelected(static_cast<const ISelectable*>(track.get()))) {
            track->SetSaveFlag(true);
        }
    }
    for (const auto& stave : m_staves) {
        if (m_selectList->IsSelected(static_cast<const ISelectable*>(stave.get()))) {
            stave->SetSelectionMark(1);
        }
    }
}

// Marks the tracks when `tracks` is true, else the staves; `mark` sets or clears. One selected
// object is enough to clear the mark of its whole track or stave, whatever else set it.
void Song::MarkTracksOrStavesOfSelection(bool tracks, bool mark)
{
    // Walk the selection, not the note list: asking the selection about every
    // note of a big song would be quadratic.
    for (const auto& selected : m_selectList->GetObjects()) {
        auto object = std::dynamic_pointer_cast<MusicObjectImpl>(selected);
        // Selected objects outside the note list, such as texts, have no say in which tracks or
        // staves are marked.
        if (!object || m_noteList.FindObject(object.get()) == m_noteList.end()) {
            continue;
        }
        if (tracks) {
            if (auto track = object->GetTrack()) {
                track->SetSaveFlag(mark);
            }
        } else if (auto stave = object->GetStave()) {
            stave->SetSelectionMark(mark ? 1 : 0);
        }
    }
}

void Song::MarkTracksOfSelection() { MarkTracksOrStavesOfSelection(true, true); }

void Song::UnmarkTracksOfSelection() { MarkTracksOrStavesOfSelection(true, false); }

void Song::MarkStavesOfSelection() { MarkTracksOrStavesOfSelection(false, true); }

void Song::UnmarkStavesOfSelection() { MarkTracksOrStavesOfSelection(false, false); }

} // namespace qs
