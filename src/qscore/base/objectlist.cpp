#include "qscore/base/objectlist.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "qscore/base/ipersistable.h"
#include "qscore/base/listwalk.h"

namespace qs {

ObjectList::iterator ObjectList::insert(key_type key, std::shared_ptr<IPersistable> object)
{
    // A multimap inserts at the upper bound of equal keys: insertion order
    // holds. Songs are read and built mostly in key order, so an entry at or
    // past the last key goes straight to the end, without a search.
    const bool atEnd = !m_map.empty() && !(key < m_map.rbegin()->first);
    auto position =
        atEnd ? m_map.emplace_hint(m_map.end(), key, std::move(object)) : m_map.emplace(key, std::move(object));
    m_index.Add(position);
    if (m_byTick) m_byTick->Add(position);
    Changed(position->second.get());
    return position;
}

ObjectList::iterator ObjectList::InsertBefore(iterator next, std::shared_ptr<IPersistable> object)
{
    // Given a hint of an equal key, a multimap files the entry right before
    // it, without a search: however many entries share the key, as the beams
    // of a song do.
    auto position = m_map.emplace_hint(next, next->first, std::move(object));
    m_index.Add(position);
    if (m_byTick) m_byTick->AddBefore(position, next);
    Changed(position->second.get());
    return position;
}

ObjectList::iterator ObjectList::erase(const_iterator position)
{
    Changed(position->second.get());
    m_index.Remove(position);
    if (m_byTick) m_byTick->Remove(position);
    return m_map.erase(position);
}

template <class Put>
ObjectList::iterator ObjectList::FileNodeAgain(iterator entry, key_type key, Put&& put)
{
    const auto indexed = m_index.EntryOf(entry);
    // Told twice, as the erase and the insert it stands for tell it.
    Changed(entry->second.get());
    if (m_byTick) m_byTick->Remove(entry);
    auto node = m_map.extract(entry);
    node.key() = key;
    const iterator position = put(std::move(node));
    if (indexed) {
        m_index.Refiled(*indexed, position);
    } else {
        m_index.Add(position);
    }
    Changed(position->second.get());
    return position;
}

ObjectList::iterator ObjectList::Refile(iterator entry, key_type key)
{
    const auto position =
        FileNodeAgain(entry, key, [this](Map::node_type&& node) { return m_map.insert(std::move(node)); });
    if (m_byTick) m_byTick->Add(position);
    return position;
}

ObjectList::iterator ObjectList::MoveBefore(iterator entry, iterator next)
{
    const auto position = FileNodeAgain(
        entry, next->first, [this, next](Map::node_type&& node) { return m_map.insert(next, std::move(node)); });
    if (m_byTick) m_byTick->AddBefore(position, next);
    return position;
}

void ObjectList::Rekey(std::span<const iterator> entries)
{
    // Each entry's index number, asked while its node is still in the map;
    // an entry named again is filed where its last naming puts it.
    // A big song's entries, their objects and the index's slots lie apart in
    // memory: each walk reads what it needs a few entries ahead.
    std::vector<std::optional<std::size_t>> indexed;
    indexed.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + 2 * kReadAhead < entries.size()) __builtin_prefetch(&*entries[i + 2 * kReadAhead]);
        if (i + kReadAhead < entries.size()) m_index.ReadAheadOf(entries[i + kReadAhead]->second.get());
        indexed.push_back(m_index.EntryOf(entries[i]));
    }
    std::vector<bool> seen(m_index.EntryCount(), false);
    std::vector<bool> namedAgain(entries.size(), false);
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (!indexed[i]) continue;
        namedAgain[i] = seen[*indexed[i]];
        seen[*indexed[i]] = true;
    }
    struct Taken {
        Map::node_type node;
        std::optional<std::size_t> indexed;
    };
    std::vector<Taken> taken;
    taken.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (namedAgain[i]) continue;
        if (m_byTick) m_byTick->Remove(entries[i]);
        taken.push_back({m_map.extract(entries[i]), indexed[i]});
    }
    // Filed before the first entry of a greater key: right after every
    // entry of its own, as an insert files it. That entry is looked for a
    // few steps on from the last one filed, and searched for past them.
    constexpr int kMostStepsOn = 32;
    auto next = m_map.end();
    std::optional<key_type> last;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (i + kReadAhead < taken.size()) {
            const Taken& ahead = taken[i + kReadAhead];
            if (ahead.node.mapped()) ReadObjectAhead(ahead.node.mapped().get());
            if (ahead.indexed) m_index.ReadEntryAhead(*ahead.indexed);
        }
        auto& [node, entry] = taken[i];
        const key_type key = node.mapped() ? node.mapped()->GetKey() : node.key();
        node.key() = key;
        int steps = 0;
        if (last && !(key < *last)) {
            while (next != m_map.end() && !(key < next->first) && steps < kMostStepsOn) {
                ++next;
                ++steps;
            }
        }
        if (!last || key < *last || steps == kMostStepsOn) next = m_map.upper_bound(key);
        const auto position = m_map.insert(next, std::move(node));
        if (entry) {
            m_index.Refiled(*entry, position);
        } else {
            m_index.Add(position);
        }
        if (m_byTick) m_byTick->Add(position);
        Changed(position->second.get());
        next = std::next(position);
        last = key;
    }
}

void ObjectList::EraseObjects(std::span<const IPersistable* const> objects)
{
    std::vector<const_iterator> entries;
    entries.reserve(objects.size());
    for (const IPersistable* object : objects) {
        if (const auto entry = FindObject(object); entry != m_map.end()) entries.push_back(entry);
    }
    // An object named twice is erased once.
    const auto node = [](const const_iterator& entry) { return &*entry; };
    std::ranges::sort(entries, std::less{}, node);
    const auto repeated = std::ranges::unique(entries, {}, node);
    entries.erase(repeated.begin(), repeated.end());
    if (m_byTick) m_byTick->Remove(entries);
    for (const auto& entry : entries) {
        Changed(entry->second.get());
        m_index.Remove(entry);
        m_map.erase(entry);
    }
}

void ObjectList::clear()
{
    m_index.Clear();
    m_byTick.reset();
    m_map.clear();
    m_changes.Forget();
}

void ObjectList::Changed(const IPersistable* object)
{
    m_changes.Add(object != nullptr ? object->GetId() : 0, m_map.size());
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

TickIndex& ObjectList::ByTick(TickIndex::TickOf tickOf)
{
    if (!m_byTick) {
        m_byTick = std::make_unique<TickIndex>(tickOf);
        for (auto position = m_map.begin(); position != m_map.end(); ++position) {
            m_byTick->Add(position);
        }
    }
    return *m_byTick;
}

std::span<const ObjectList::iterator> ObjectList::EntriesAtTick(Tick tick, TickIndex::TickOf tickOf)
{
    return ByTick(tickOf).At(tick);
}

std::span<const ObjectList::iterator> ObjectList::EntriesAtPlace(Tick tick, const void* group, TickIndex::TickOf tickOf,
                                                                 TickIndex::GroupOf groupOf, std::uint64_t groupChanges)
{
    return ByTick(tickOf).At(tick, group, groupOf, groupOf != nullptr ? groupChanges : 0);
}

} // namespace qs
