#include "qscore/program/pendingdisplaychanges.h"

#include <algorithm>
#include <utility>

namespace qs {

namespace {

// The same object, not another one made at the same address since.
bool SameOwner(const PendingDisplayChanges::Object& a, const PendingDisplayChanges::Object& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

ActionType Merged(ActionType pending, ActionType next)
{
    if (next == ActionType::Deleted) return ActionType::Deleted;
    // A removed object that a neighbour's change still redraws (a beam or tie
    // parting from its notes) is gone all the same: only its filing again
    // brings it back.
    if (pending == ActionType::Deleted && next == ActionType::Refresh) return ActionType::Deleted;
    if (pending == ActionType::Added && next == ActionType::Added) return ActionType::Added;
    return ActionType::Refresh;
}

} // namespace

bool PendingDisplayChanges::Add(ActionType action, int id, const Object& object, const IPartOwner* owner)
{
    const bool first = m_entries.empty();
    const std::uint64_t sequence = ++m_sequence;
    if (const auto latest = m_latest.find(owner); latest != m_latest.end()) {
        Entry& entry = m_entries[latest->second];
        if (entry.change.id == id && SameOwner(entry.change.object, object)) {
            entry.change.action = Merged(entry.change.action, action);
            entry.last = sequence;
            return first;
        }
    }
    m_latest[owner] = m_entries.size();
    m_entries.push_back({{action, id, object}, sequence});
    return first;
}

std::vector<PendingDisplayChanges::Change> PendingDisplayChanges::Take()
{
    std::vector<Entry> entries = std::exchange(m_entries, {});
    m_latest.clear();
    std::ranges::sort(entries, {}, &Entry::last);
    std::vector<Change> changes;
    changes.reserve(entries.size());
    for (auto& entry : entries) changes.push_back(std::move(entry.change));
    return changes;
}

std::vector<std::shared_ptr<const IPartOwner>> PendingDisplayChanges::Objects() const
{
    std::vector<std::shared_ptr<const IPartOwner>> objects;
    objects.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        if (auto object = entry.change.object.lock()) objects.push_back(std::move(object));
    return objects;
}

} // namespace qs
