#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>

#include "qscore/base/changelog.h"
#include "qscore/base/nodepool.h"
#include "qscore/base/objectindex.h"
#include "qscore/base/tickindex.h"

namespace qs {

class IPersistable;

// One of the song's tick-keyed lists: a multimap from the list key
// (tick * 200 + pitch + 300) to the object, in which equal keys keep their order
// of insertion. Beside it an index finds an entry by its object, whatever its
// key and id have become since it was filed, and by id in constant time,
// because every display update names its object by id.
//
// Iterators are those of the multimap; change entries only through insert and
// erase so that the index stays true. The multimap's nodes come from the
// list's own pool: a big song's list pays no allocator header per entry.
class ObjectList {
public:
    using Map = ObjectIndex::Map;
    using key_type = Map::key_type;
    using mapped_type = Map::mapped_type;
    using value_type = Map::value_type;
    using iterator = Map::iterator;
    using const_iterator = Map::const_iterator;
    using reverse_iterator = Map::reverse_iterator;
    using const_reverse_iterator = Map::const_reverse_iterator;
    using size_type = Map::size_type;

    ObjectList() : m_map(Map::allocator_type{&m_pool}) {}
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    [[nodiscard]] iterator begin() { return m_map.begin(); }
    [[nodiscard]] iterator end() { return m_map.end(); }
    [[nodiscard]] const_iterator begin() const { return m_map.begin(); }
    [[nodiscard]] const_iterator end() const { return m_map.end(); }
    [[nodiscard]] const_iterator cbegin() const { return m_map.cbegin(); }
    [[nodiscard]] const_iterator cend() const { return m_map.cend(); }
    [[nodiscard]] reverse_iterator rbegin() { return m_map.rbegin(); }
    [[nodiscard]] reverse_iterator rend() { return m_map.rend(); }
    [[nodiscard]] const_reverse_iterator rbegin() const { return m_map.rbegin(); }
    [[nodiscard]] const_reverse_iterator rend() const { return m_map.rend(); }
    [[nodiscard]] size_type size() const { return m_map.size(); }
    [[nodiscard]] bool empty() const { return m_map.empty(); }
    // The entries filed, filed again and taken out, the latest of them: what
    // was seen of the list's order holds but where they changed it.
    [[nodiscard]] const ChangeLog& Changes() const { return m_changes; }

    // Files the object after every entry with an equal key.
    iterator insert(key_type key, std::shared_ptr<IPersistable> object);
    iterator insert(const value_type& entry) { return insert(entry.first, entry.second); }
    iterator emplace(key_type key, std::shared_ptr<IPersistable> object) { return insert(key, std::move(object)); }
    // Files the object right before the entry, under the entry's key.
    iterator InsertBefore(iterator next, std::shared_ptr<IPersistable> object);
    iterator erase(const_iterator position);
    iterator erase(iterator position) { return erase(const_iterator{position}); }
    // As erasing the entry and inserting its object under the key, or right
    // before the next entry under that one's key, would file it; the entry's
    // node and index entry are kept, which costs a big list less.
    iterator Refile(iterator entry, key_type key);
    iterator MoveBefore(iterator entry, iterator next);
    // Files the entries again under the keys their objects have now, in the
    // order given, each after every entry of its key: the list then stands
    // as erasing and inserting each in turn would leave it (an entry named
    // twice goes where its last naming puts it). The nodes and the index's
    // entries are kept, and while the new keys ascend, as a shift of
    // everything after a point gives them, their places are found in one
    // walk along the list.
    void Rekey(std::span<const iterator> entries);
    // Erases the entries of the objects (those filed here), walking each list
    // of the tick index they stand in once rather than once for each.
    void EraseObjects(std::span<const IPersistable* const> objects);
    void clear();

    [[nodiscard]] std::pair<iterator, iterator> equal_range(key_type key) { return m_map.equal_range(key); }
    [[nodiscard]] std::pair<const_iterator, const_iterator> equal_range(key_type key) const
    {
        return m_map.equal_range(key);
    }
    [[nodiscard]] iterator lower_bound(key_type key) { return m_map.lower_bound(key); }
    [[nodiscard]] const_iterator lower_bound(key_type key) const { return m_map.lower_bound(key); }
    [[nodiscard]] iterator upper_bound(key_type key) { return m_map.upper_bound(key); }
    [[nodiscard]] const_iterator upper_bound(key_type key) const { return m_map.upper_bound(key); }
    [[nodiscard]] iterator find(key_type key) { return m_map.find(key); }
    [[nodiscard]] const_iterator find(key_type key) const { return m_map.find(key); }
    [[nodiscard]] size_type count(key_type key) const { return m_map.count(key); }

    // The entry holding an object with this id, or end(). An object whose id
    // changed while it was filed is found by FindObject, not by its new id.
    [[nodiscard]] const_iterator FindById(int id) const;
    [[nodiscard]] iterator FindById(int id);

    // The entry holding this very object, or end(): an object whose key or id
    // changed since it was filed is still found, and another object under the
    // same key is not this one.
    [[nodiscard]] const_iterator FindObject(const IPersistable* object) const;
    [[nodiscard]] iterator FindObject(const IPersistable* object);
    // Starts reading where the index keeps the object, for FindObject soon
    // after: a walk over a big song's objects waits for each look-up else.
    void ReadAheadOf(const IPersistable* object) const { m_index.ReadAheadOf(object); }

    // The entries whose object stood at the tick when it was filed (by
    // tickOf), those of one key in list order. The first call gathers the
    // whole list once; from then on insert and erase keep the index, so a
    // list that is never asked pays nothing for it.
    [[nodiscard]] std::span<const iterator> EntriesAtTick(Tick tick, TickIndex::TickOf tickOf);
    // Those of them whose object belongs to the group (by groupOf), in the
    // same order; groupChanges counts the changes of group made to filed
    // objects, so that the index regroups its entries only after one.
    [[nodiscard]] std::span<const iterator> EntriesAtPlace(Tick tick, const void* group, TickIndex::TickOf tickOf,
                                                           TickIndex::GroupOf groupOf, std::uint64_t groupChanges);

private:
    TickIndex& ByTick(TickIndex::TickOf tickOf);
    // Files the taken node again where the map puts it, its index entry
    // (none when it had none) following it.
    template <class Put>
    iterator FileNodeAgain(iterator entry, key_type key, Put&& put);
    void Changed(const IPersistable* object);

    [[nodiscard]] const_iterator PositionOr(const ObjectIndex::Position* position) const
    {
        return position != nullptr ? const_iterator{*position} : m_map.end();
    }

    // Declared before the map, which gives its nodes back as it goes.
    NodePool m_pool;
    Map m_map;
    ObjectIndex m_index;
    std::unique_ptr<TickIndex> m_byTick;
    ChangeLog m_changes;
};

} // namespace qs
