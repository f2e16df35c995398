#include "qscore/song/selectionentries.h"

#include <algorithm>
#include <utility>

namespace qs {

SelectionEntries::SelectionEntries(Objects objects) : m_objects(std::move(objects)) { Reindex(); }

bool SelectionEntries::Contains(const ISelectable* object) const { return m_counts.contains(object); }

bool SelectionEntries::Add(const std::shared_ptr<ISelectable>& object)
{
    if (!object || Contains(object.get())) return false;
    Append(object);
    return true;
}

void SelectionEntries::Append(const std::shared_ptr<ISelectable>& object)
{
    if (!object) return;
    m_objects.push_back(object);
    ++m_counts[object.get()];
}

bool SelectionEntries::Remove(const ISelectable* object)
{
    if (m_counts.erase(object) == 0) return false;
    std::erase_if(m_objects, [object](const auto& entry) { return entry.get() == object; });
    return true;
}

void SelectionEntries::Swap(Objects& objects)
{
    m_objects.swap(objects);
    Reindex();
}

void SelectionEntries::Reset()
{
    Objects released;
    released.swap(m_objects);
    m_counts.clear();
}

void SelectionEntries::Reindex()
{
    m_counts.clear();
    std::erase_if(m_objects, [](const auto& entry) { return entry == nullptr; });
    for (const auto& entry : m_objects) ++m_counts[entry.get()];
}

} // namespace qs
