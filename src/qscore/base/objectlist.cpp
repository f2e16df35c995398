#include "qscore/base/objectlist.h"

#include <algorithm>
#include <utility>

#include "qscore/base/ipersistable.h"

namespace qs {

ObjectList::iterator ObjectList::insert(key_type key, std::shared_ptr<IPersistable> object)
{
    const int id = object ? object->GetId() : 0;
    // A multimap inserts at the upper bound of equal keys: insertion order holds.
    auto position = m_map.emplace(key, std::move(object));
    m_byId.emplace(id, position);
    return position;
}

void ObjectList::Unindex(const_iterator position)
{
    const int id = position->second ? position->second->GetId() : 0;
    auto [first, last] = m_byId.equal_range(id);
    for (auto it = first; it != last; ++it) {
        if (it->second == position) {
            m_byId.erase(it);
            return;
        }
    }
    // The id changed while the object was filed: find the entry the slow way.
    auto stale = std::ranges::find_if(m_byId, [&](const auto& entry) { return entry.second == position; });
    if (stale != m_byId.end()) {
        m_byId.erase(stale);
    }
}

ObjectList::iterator ObjectList::erase(const_iterator position)
{
    Unindex(position);
    return m_map.erase(position);
}

void ObjectList::clear()
{
    m_byId.clear();
    m_map.clear();
}

ObjectList::const_iterator ObjectList::FindById(int id) const
{
    auto [first, last] = m_byId.equal_range(id);
    for (auto it = first; it != last; ++it) {
        if (it->second->second && it->second->second->GetId() == id) {
            return it->second;
        }
    }
    return m_map.end();
}

ObjectList::iterator ObjectList::FindById(int id)
{
    // An empty erase turns the const position into a mutable one.
    const auto position = std::as_const(*this).FindById(id);
    return m_map.erase(position, position);
}

ObjectList::iterator ObjectList::FindObject(const IPersistable* object, key_type key)
{
    const auto position = std::as_const(*this).FindObject(object, key);
    return m_map.erase(position, position);
}

ObjectList::const_iterator ObjectList::FindObject(const IPersistable* object, key_type key) const
{
    if (object == nullptr) {
        return m_map.end();
    }
    auto [first, last] = m_map.equal_range(key);
    for (auto it = first; it != last; ++it) {
        if (it->second.get() == object) {
            return it;
        }
    }
    auto [idFirst, idLast] = m_byId.equal_range(object->GetId());
    for (auto it = idFirst; it != idLast; ++it) {
        if (it->second->second.get() == object) {
            return it->second;
        }
    }
    return std::ranges::find_if(m_map, [&](const value_type& entry) { return entry.second.get() == object; });
}

} // namespace qs
