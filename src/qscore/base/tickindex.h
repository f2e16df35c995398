#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "common/musictypes.h"
#include "qscore/base/objectindex.h"

namespace qs {

class IPersistable;

// The entries of an object list by the tick their object stood at when it was
// filed, for the look-ups that ask what stands at one tick: a signature or a
// tempo that replaces one of its kind there. A list key cannot answer that
// alone, because the pitch in it is unbounded; without this index each such
// look-up walked the whole list, and a file with a tempo on every beat was
// read in time growing with the square of its length.
//
// An entry is forgotten under the tick it was filed at, so an object whose
// tick changed before it is taken out still leaves the index exactly.
class TickIndex {
public:
    using Position = ObjectIndex::Position;
    // The tick an object is filed at, or nothing for an object without one
    // (such entries are left out).
    using TickOf = std::optional<Tick> (*)(const IPersistable& object);
    // What an entry belongs to at its tick (its stave), for the look-ups that
    // ask for one of them only: a song files a clef and a key signature for
    // every stave at its first tick.
    using GroupOf = const void* (*)(const IPersistable& object);

    explicit TickIndex(TickOf tickOf) : m_tickOf(tickOf) {}

    void Add(Position position);
    // Adds an entry filed in the list right before another of its key.
    void AddBefore(Position position, Position next);
    void Remove(ObjectIndex::Map::const_iterator position);
    // Removes many entries, walking each list of a tick they stand in once.
    void Remove(std::span<const ObjectIndex::Map::const_iterator> positions);

    // The entries filed at the tick: those under one key in the order they
    // were filed, which is their order in the list.
    [[nodiscard]] std::span<const Position> At(Tick tick) const;
    // Those of them that belong to the group, in the same order. An object's
    // group may change while it is filed: the entries are grouped again when
    // the caller's count of such changes (or the grouping) differs from the
    // last call's, so an unchanged list is never walked twice.
    [[nodiscard]] std::span<const Position> At(Tick tick, const void* group, GroupOf groupOf,
                                               std::uint64_t groupChanges);

private:
    struct Place {
        Tick tick;
        const void* group;
        bool operator==(const Place&) const = default;
    };
    struct PlaceHash {
        std::size_t operator()(const Place& place) const;
    };
    struct Filed {
        Tick tick;
        const void* group;
    };

    void Regroup(GroupOf groupOf, std::uint64_t groupChanges);
    static void Forget(std::vector<Position>& entries, ObjectIndex::Map::const_iterator position);

    TickOf m_tickOf;
    std::unordered_map<Tick, std::vector<Position>> m_atTick;
    // The tick (and group) each entry went in under, by its node (stable while filed).
    std::unordered_map<const void*, Filed> m_filedAt;
    // Empty until a look-up by group.
    GroupOf m_groupOf = nullptr;
    std::uint64_t m_groupChanges = 0;
    std::unordered_map<Place, std::vector<Position>, PlaceHash> m_atPlace;
};

} // namespace qs
