#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "qscore/base/poolallocator.h"

namespace qs {

class IPersistable;

// Where each entry of an object list stands, found by the object it holds or
// by the id it was filed under.
//
// The object is the key that cannot go stale: an object's list key and id may
// both change while it is filed (undo copies, merging, re-keying), its address
// cannot. The id it was filed under is kept beside the entry, so the id table
// is mended exactly when the entry goes, whatever the object's id is by then.
//
// The entries are found through two open-addressed tables of entry numbers:
// no allocation per object, and fewer bytes per entry than a node-based hash
// table. A removed entry's number is kept for the next one filed, so that no
// other entry is renumbered: moving the last entry into the gap cost a look-up
// of it in both tables, most of removing an entry from a big list. Each slot
// also keeps bits of its key's hash, so a look-up passes the slots of other
// keys without reading their entries: page building asks for many objects a
// list does not hold, and reading an entry and its object for each slot
// passed was a sixth of writing a big song.
class ObjectIndex {
public:
    using Map = std::multimap<unsigned int, std::shared_ptr<IPersistable>, std::less<unsigned int>,
                              PoolAllocator<std::pair<const unsigned int, std::shared_ptr<IPersistable>>>>;
    using Position = Map::iterator;

    // Indexes the entry under its object and under the object's present id.
    void Add(Position position);
    // Forgets the entry at this position; nothing when it is not indexed.
    void Remove(Map::const_iterator position);
    // The number of the entry at this position, or none when it is not
    // indexed: asked before the list takes the entry's node out to file it
    // again under another key, and given to Refiled with its new position.
    [[nodiscard]] std::optional<std::size_t> EntryOf(Map::const_iterator position) const;
    // The entry's node stands at a new position, holding the same object:
    // the entry is indexed there, under the object's present id, as removing
    // and adding it again would index it.
    void Refiled(std::size_t entry, Position position);
    // How many entry numbers are in use or free: every EntryOf is below it.
    [[nodiscard]] std::size_t EntryCount() const { return m_entries.size(); }
    void Clear();

    // The position of an entry holding this very object, or null.
    [[nodiscard]] const Position* FindObject(const IPersistable* object) const;
    // Starts reading the object's home slot into the cache, for FindObject soon after.
    void ReadAheadOf(const IPersistable* object) const;
    // Starts reading what the index keeps of the entry numbered so, for Refiled soon after.
    void ReadEntryAhead(std::size_t entry) const
    {
        if (entry < m_entries.size()) __builtin_prefetch(&m_entries[entry]);
    }
    // The position of an entry filed under this id whose object still has it, or null.
    [[nodiscard]] const Position* FindById(int id) const;

private:
    struct Entry {
        Position position;
        int filedId;
        // In a removed entry, the next removed one plus one (0 ends the chain).
        std::uint32_t nextFree{0};
    };
    // A slot holds the entry number plus one (0 marks a free slot) in its low
    // half and the high half of the key's hash in its high half.
    using Table = std::vector<std::uint64_t>;
    enum class Key { Object, Id };

    [[nodiscard]] std::uint64_t HashOf(Key key, std::size_t entry) const;
    [[nodiscard]] std::size_t HomeOf(std::uint64_t hash) const;
    [[nodiscard]] Table& TableOf(Key key) { return key == Key::Object ? m_byObject : m_byId; }
    [[nodiscard]] std::size_t SlotOf(Key key, std::size_t entry) const;
    void Place(Key key, std::size_t entry);
    void Vacate(Key key, std::size_t slot);
    void Grow();

    [[nodiscard]] std::size_t NewEntry(Position position, int filedId);

    std::vector<Entry> m_entries;
    // The latest removed entry plus one (0 when none), and how many are filed.
    std::uint32_t m_freeHead{0};
    std::size_t m_filed{0};
    Table m_byObject;
    Table m_byId;
    // The tables' size is a power of two; a home is the top bits of a hash.
    int m_shift{64};
};

} // namespace qs
