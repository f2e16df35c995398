/*
 * Files object-list entries in vectors keyed by the tick their object had when added and, once a
 * look-up by group has asked for it, in a second set keyed by tick and group. m_filedAt remembers
 * where an entry went, so removal does not ask the object for its tick or group again. Entries are
 * told apart by the address of their list node, so an entry must be removed here before the list
 * erases that node. The spans handed out point into the vectors and must not be kept across a
 * change to the index.
 */
#include "qscore/base/tickindex.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <unordered_set>

namespace qs {

namespace {

// Drops the entries that go from the list under the key, and the list once it is empty.
template <class Lists, class Key, class Going>
void EraseFrom(Lists& lists, const Key& key, const Going& going)
{
    const auto list = lists.find(key);
    // Nothing filed under the key is no error.
    if (list == lists.end()) return;
    std::erase_if(list->second, going);
    if (list->second.empty()) lists.erase(list);
}

// Whether an entry of the index is the one at this position of the list.
auto SameEntry(ObjectIndex::Map::const_iterator position)
{
    // The node's address is taken once, here, so the returned predicate stays usable without the
    // iterator it came from.
    return [node = &*position](const TickIndex::Position& candidate) { return &*candidate == node; };
}

} // namespace

std::size_t TickIndex::PlaceHash::operator()(const Place& place) const
{
    // Unsigned arithmetic wraps, which is harmless in a hash: it only has to give equal places
    // equal values.
    return std::hash<Tick>{}(place.tick) * 31U + std::hash<const void*>{}(place.group);
}

void TickIndex::Add(Position position)
{
    // An entry with no object has no tick to file it under, so it is left out, as is one whose
    // object reports none.
    if (!position->second) return;
    const auto tick = m_tickOf(*position->second);
    if (!tick) return;
    m_atTick[*tick].push_back(position);
    const void* group = m_groupOf != nullptr ? m_groupOf(*position->second) : nullptr;
    m_filedAt.emplace(&*position, Filed{*tick, group});
    if (m_groupOf != nullptr) m_atPlace[Place{*tick, group}].push_back(position);
}

void TickIndex::Forget(std::vector<Position>& entries, ObjectIndex::Map::const_iterator position)
{
    const auto entry = std::ranges::find_if(entries, SameEntry(position));
    if (entry != entries.end()) entries.erase(entry);
}

void TickIndex::AddBefore(Position position, Position next)
{
    if (!position->second) return;
    const auto tick = m_tickOf(*position->second);
    if (!tick) return;
    auto& entries = m_atTick[*tick];
    // When next is not filed at this tick, the search yields the end and the entry is appended.
    const auto added = entries.insert(std::ranges::find_if(entries, SameEntry(next)), position);
    const void* group = m_groupOf != nullptr ? m_groupOf(*position->second) : nullptr;
    m_filedAt.emplace(&*position, Filed{*tick, group});
    if (m_groupOf == nullptr) return;
    // Its group keeps list order too: the entry goes before the first one of
    // the group that follows it at the tick. Left out, the signs of a stave
    // would not find it.
    auto& inGroup = m_atPlace[Place{*tick, group}];
    // With A and C of one group and B of another, filed as A, B, C, a new N of the first group put
    // before B gives A, N, B, C. The search starts after N, passes B and stops at C, so the
    // group's own list becomes A, N, C.
    const auto later = std::find_if(std::next(added), entries.end(), [&](const Position& entry) {
        const auto filed = m_filedAt.find(&*entry);
        return filed != m_filedAt.end() && filed->second.group == group;
    });
    inGroup.insert(later == entries.end() ? inGroup.end() : std::ranges::find_if(inGroup, SameEntry(*later)), position);
}

void TickIndex::Remove(ObjectIndex::Map::const_iterator position)
{
    const auto filed = m_filedAt.find(&*position);
    if (filed == m_filedAt.end()) return;
    // Copied out, because the erase that follows destroys the record.
    const Filed at = filed->second;
    m_filedAt.erase(filed);
    if (m_groupOf != nullptr) {
        if (const auto place = m_atPlace.find(Place{at.tick, at.group}); place != m_atPlace.end()) {
            Forget(place->second, position);
            if (place->second.empty()) m_atPlace.erase(place);
        }
    }
    const auto bucket = m_atTick.find(at.tick);
    if (bucket == m_atTick.end()) return;
    Forget(bucket->second, position);
    if (bucket->second.empty()) m_atTick.erase(bucket);
}

void TickIndex::Remove(std::span<const ObjectIndex::Map::const_iterator> positions)
{
    // The records are collected first and the lists swept afterwards: three entries going from one
    // tick cost one pass over its list, not three.
    std::unordered_set<const void*> nodes;
    std::unordered_set<Tick> ticks;
    std::unordered_set<Place, PlaceHash> places;
    for (const auto& position : positions) {
        const auto filed = m_filedAt.find(&*position);
        // Also passes over a position given twice, since its record went the first time.
        if (filed == m_filedAt.end()) continue;
        nodes.insert(&*position);
        ticks.insert(filed->second.tick);
        places.insert(Place{filed->second.tick, filed->second.group});
        m_filedAt.erase(filed);
    }
    const auto going = [&nodes](const Position& entry) { return nodes.contains(&*entry); };
    for (const Tick tick : ticks) EraseFrom(m_atTick, tick, going);
    if (m_groupOf == nullptr) return;
    for (const Place& place : places) EraseFrom(m_atPlace, place, going);
}

std::span<const TickIndex::Position> TickIndex::At(Tick tick) const
{
    const auto bucket = m_atTick.find(tick);
    if (bucket == m_atTick.end()) return {};
    return bucket->second;
}

std::span<const TickIndex::Position> TickIndex::At(Tick tick, const void* group, GroupOf groupOf,
                                                   std::uint64_t groupChanges)
{
    // Must come before the look-up, which would otherwise answer from groups made by another
    // function or before the latest change.
    if (groupOf != m_groupOf || groupChanges != m_groupChanges) Regroup(groupOf, groupChanges);
    const auto place = m_atPlace.find(Place{tick, group});
    if (place == m_atPlace.end()) return {};
    return place->second;
}

void TickIndex::Regroup(GroupOf groupOf, std::uint64_t groupChanges)
{
    m_groupOf = groupOf;
    m_groupChanges = groupChanges;
    m_atPlace.clear();
    // Walking each tick's entries in their order keeps that order in every group.
    for (const auto& [tick, entries] : m_atTick) {
        for (const auto& position : entries) {
            const void* group = m_groupOf(*position->second);
            // The record has to follow the new group, or a later Remove would search the wrong
            // place.
            m_filedAt[&*position].group = group;
            m_atPlace[Place{tick, group}].push_back(position);
        }
    }
}

} // namespace qs
