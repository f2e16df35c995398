#include "qscore/base/objectlist.h"

#include <iterator>
#include <utility>

namespace qs {

namespace {

// How far an insert looks on from the last one for its place before it
// searches the tree.
constexpr int kStepsFromLastInsert = 16;

} // namespace

ObjectList::iterator ObjectList::UpperBoundNearLastInsert(key_type key)
{
    if (m_lastInsert == m_map.end() || key < m_lastInsert->first) return m_map.end();
    auto place = std::next(m_lastInsert);
    for (int step = 0; step < kStepsFromLastInsert; ++step, ++place) {
        if (place == m_map.end() || key < place->first) return place;
    }
    return m_map.end();
}

ObjectList::iterator ObjectList::insert(key_type key, std::shared_ptr<IPersistable> object)
{
    // A multimap inserts at the upper bound of equal keys: insertion order
    // holds. Songs are read and built mostly in key order, one track after
    // another, so an entry's place is at the list's end or a few entries on
    // from the last one filed; given that very place as its hint, the map
    // files it there without a search. Anywhere else it searches the tree.
    const bool atEnd = !m_map.empty() && !(key < m_map.rbegin()->first);
    auto hint = atEnd ? m_map.end() : UpperBoundNearLastInsert(key);
    const bool hinted = atEnd || hint != m_map.end();
    auto position = hinted ? m_map.emplace_hint(hint, key, std::move(object)) : m_map.emplace(key, std::move(object));
    m_lastInsert = position;
    m_index.Add(position);
    if (m_byTick) m_byTick->Add(position);
    return position;
}

ObjectList::iterator ObjectList::erase(const_iterator position)
{
    m_index.Remove(position);
    if (m_byTick) m_byTick->Remove(position);
    if (position == m_lastInsert) m_lastInsert = m_map.end();
    return m_map.erase(position);
}

void ObjectList::clear()
{
    m_index.Clear();
    m_byTick.reset();
    m_map.clear();
    m_lastInsert = m_map.end();
}

ObjectList::const_iterator ObjectList::FindById(int id) const { return PositionOr(m_index.FindById(id)); }

ObjectList::iterator ObjectList::FindById(int id)
{
    const auto* position = m_index.FindById(id);
    return position != nullptr ? *position : m_map.end();
}

ObjectList::const_iterator ObjectList::FindObject(const IPersistable* object) const
{
    return PositionOr(m_index.FindObject(object));
}

ObjectList::iterator ObjectList::FindObject(const IPersistable* object)
{
    const auto* position = m_index.FindObject(object);
    return position != nullptr ? *position : m_map.end();
}

std::span<const ObjectList::iterator> ObjectList::EntriesAtTick(Tick tick, TickIndex::TickOf tickOf)
{
    if (!m_byTick) {
        m_byTick = std::make_unique<TickIndex>(tickOf);
        for (auto position = m_map.begin(); position != m_map.end(); ++position) {
            m_byTick->Add(position);
        }
    }
    return m_byTick->At(tick);
}

} // namespace qs
