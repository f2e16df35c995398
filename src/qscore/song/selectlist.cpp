#include "qscore/song/selectlist.h"

#include "qscleancore/inotifier.h"

namespace qs {

SelectList::SelectList(IQSContext* context, gsl::not_null<INotifier*> notifier, IUndoManager* undoManager)
    : SelectListBase(context, notifier, undoManager, {})
{
    m_connection = notifier->ConnectPersistable([this](ActionType action, const IPersistable* object) {
        if (action == ActionType::Deleted) ForgetDeleted(object);
    });
}

SelectList::SelectList(IQSContext* context, IUndoManager* undoManager, const SelectionEntries& entries)
    : SelectListBase(context, nullptr, undoManager, entries)
{}

SelectList::~SelectList() = default;

std::unique_ptr<ISelectList> SelectList::Clone() const
{
    return std::unique_ptr<ISelectList>(new SelectList(m_context, m_undoManager, m_entries));
}

} // namespace qs
