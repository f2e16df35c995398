/*
 * Carries out the selection operations on one set of entries and tells the notifier, if there is
 * one, what changed. Adding, removing and toggling announce the object concerned; replacing and
 * clearing announce once with no object. A second group (append, replace, insert, reset, reserve)
 * goes straight to the entries and stays silent. Questions about ticks, staves and the summary are
 * handed to SelectionQueries over the current entries.
 */
#include "qscore/song/selectlistbase.h"

#include <utility>

#include "qscleancore/inotifier.h"
#include "qscore/base/ipersistable.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/selecteddeletion.h"
#include "qscore/song/selectionqueries.h"

namespace qs {

SelectListBase::SelectListBase(std::weak_ptr<ISong> song, INotifier* notifier, IUndoManager* undoManager,
                               SelectionEntries entries)
    : m_song(std::move(song)),
      m_notifier(notifier),
      m_undoManager(undoManager),
      m_entries(std::move(entries))
{}

SelectListBase::~SelectListBase() = default;

void SelectListBase::Announce(ActionType action, const ISelectable* object) const
{
    if (!m_notifier) return;
    // The notifier speaks of persistables and the list of selectables, so the pointer changes
    // sides first; for a whole-list change it is null.
    m_notifier->Notify(action, SideAs<const IPersistable>(object));
}

// Reached from the deletion callback of a list that follows its song. While ClearObjects runs, the
// flag makes this return at once, so the entries stay put until the one reset at the end.
void SelectListBase::ForgetDeleted(const IPersistable* object)
{
    // An empty selection (as while Auto Layout replaces every note) has
    // nothing to forget: no type question is asked.
    if (m_deletingSelection || !object || m_entries.Empty()) return;
    m_entries.Remove(SideAs<const ISelectable>(object));
}

void SelectListBase::SetObjects(Objects& objects)
{
    // The caller's container is swapped, not copied, so it must not be counted on to hold the new
    // selection afterwards. ReplaceObjects does the same without the announcement.
    m_entries.Swap(objects);
    Announce(ActionType::SelectionReplaced, nullptr);
}

void SelectListBase::AddObject(const std::shared_ptr<ISelectable>& object)
{
    // Announced only when Add reports a change, so a refused object causes no redraw.
    if (m_entries.Add(object)) Announce(ActionType::Selected, object.get());
}

void SelectListBase::RemoveObject(const ISelectable* object)
{
    if (m_entries.Remove(object)) Announce(ActionType::Deselected, object);
}

void SelectListBase::RemoveObject(const std::shared_ptr<ISelectable>& object) { RemoveObject(object.get()); }

void SelectListBase::ToggleObject(const std::shared_ptr<ISelectable>& object)
{
    if (!object) return;
    // The removal is itself the test for being selected: one look-up both asks and acts, and only
    // when nothing was removed is the object appended.
    if (m_entries.Remove(object.get())) {
        Announce(ActionType::Deselected, object.get());
    } else {
        m_entries.Append(object);
        Announce(ActionType::Selected, object.get());
    }
}

bool SelectListBase::IsSelected(const ISelectable* object) const { return m_entries.Contains(object); }

bool SelectListBase::IsSelected(const std::shared_ptr<ISelectable>& object) const
{
    return m_entries.Contains(object.get());
}

void SelectListBase::ReadAheadOf(const ISelectable* object) const { m_entries.ReadAheadOf(object); }

void SelectListBase::Clear()
{
    // Clearing an empty selection announces nothing.
    if (m_entries.Empty()) return;
    // Announced before the entries go, so a listener can still read what was selected.
    Announce(ActionType::SelectionCleared, nullptr);
    m_entries.Reset();
}

// Every selected object goes, whatever the deletion announcements do to the
// list meanwhile: the walk is over a copy and the list empties itself after.
void SelectListBase::ClearObjects()
{
    // The copy also shares ownership of the objects, so none dies during the walk because another
    // holder lets go of it.
    const Objects selected = m_entries.Get();
    m_deletingSelection = true;
    try {
        // The song is held only weakly, so the pointer passed on is null when the song is already
        // gone.
        DeleteSelectedObjects(m_song.lock(), m_notifier, selected,
                              [this](const ISelectable* object) { Announce(ActionType::Deselected, object); });
    } catch (...) {
        // The flag must come down on a failure too, or the list would ignore every later deletion.
        // The entries are not reset on this path.
        m_deletingSelection = false;
        throw;
    }
    m_deletingSelection = false;
    // Silent, as each object's leaving is announced through the callback handed to the deletion.
    m_entries.Reset();
}

std::shared_ptr<MusicObjectImpl> SelectListBase::GetFirstObject() const
{
    return SelectionQueries::FirstObject(m_entries.Get());
}

std::pair<std::shared_ptr<MusicObjectImpl>, std::shared_ptr<MusicObjectImpl>> SelectListBase::GetObjectRange() const
{
    return SelectionQueries::ObjectRange(m_entries.Get());
}

std::shared_ptr<MusicObjectImpl> SelectListBase::GetFirstStaveObject() const
{
    return SelectionQueries::FirstStaveObject(m_entries.Get());
}

// The later tick comes first in the pair.
std::pair<int, int> SelectListBase::GetTickRange() const { return SelectionQueries::TickRange(m_entries.Get()); }

SelectionSummary SelectListBase::GetSummary() const { return SelectionQueries::Summary(m_entries.Get()); }

const SelectListBase::Objects& SelectListBase::GetObjects() const { return m_entries.Get(); }

SelectListBase::Objects::const_iterator SelectListBase::begin() const { return m_entries.Get().begin(); }

SelectListBase::Objects::const_iterator SelectListBase::end() const { return m_entries.Get().end(); }

void SelectListBase::AppendObject(const std::shared_ptr<ISelectable>& object) { m_entries.Append(object); }

void SelectListBase::ReplaceObjects(Objects& objects) { m_entries.Swap(objects); }

void SelectListBase::InsertObjects(std::size_t place, Objects& inserted, Objects& appended)
{
    m_entries.Insert(place, inserted, appended);
}

void SelectListBase::Reset() { m_entries.Reset(); }

void SelectListBase::Reserve(std::size_t count) { m_entries.Reserve(count); }

int SelectListBase::GetCount() const { return m_entries.Count(); }

bool SelectListBase::IsEmpty() const { return m_entries.Empty(); }

} // namespace qs
