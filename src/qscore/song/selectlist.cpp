/*
 * Sets up the announcing selection and its silent copy on the shared base. The public constructor
 * listens for deletions at the notifier and drops the deleted object; the private one, used by
 * Clone, passes a null notifier and connects to nothing.
 */
#include "qscore/song/selectlist.h"

#include <boost/signals2/connection.hpp>

#include "qscleancore/inotifier.h"

namespace qs {

SelectList::SelectList(std::weak_ptr<ISong> song, gsl::not_null<INotifier*> notifier, IUndoManager* undoManager)
    : SelectListBase(std::move(song), notifier, undoManager, {})
{
    // The callback holds a bare this, so it must not be called once the list is gone.
    m_connection.Keep(notifier->ConnectPersistable([this](ActionType action, const IPersistable* object) {
        if (action == ActionType::Deleted) ForgetDeleted(object);
    }));
}

SelectList::SelectList(std::weak_ptr<ISong> song, IUndoManager* undoManager, const SelectionEntries& entries)
    : SelectListBase(std::move(song), nullptr, undoManager, entries)
{}

SelectList::~SelectList() = default;

std::unique_ptr<ISelectList> SelectList::Clone() const
{
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<ISelectList>(new SelectList(m_song, m_undoManager, m_entries));
}

} // namespace qs
