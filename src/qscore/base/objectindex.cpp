#include "qscore/base/objectindex.h"

#include <algorithm>
#include <bit>

#include "qscore/base/ipersistable.h"
#include "qscore/base/opentable.h"

namespace qs {

namespace {

using opentable::kSmallestTable;
using opentable::kSpread;
// Tables are at most four fifths full: linear probing stays short, and a
// table of 2^n slots serves up to 0.8 * 2^n entries before it doubles.
constexpr std::size_t kFullNumerator = 4;
constexpr std::size_t kFullDenominator = 5;
constexpr std::uint64_t kEntryBits = 0xFFFF'FFFFULL;

std::uint64_t HashOfObject(const IPersistable* object) { return opentable::HashOfAddress(object); }

std::uint64_t HashOfId(int id) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) * kSpread; }

// A slot keeps the top half of its key's hash: the bits a home is made of,
// since a table never has more slots than an entry number can count. The
// table can then grow, and close up after a removal, from its slots alone,
// without reading an entry or its object.
std::uint64_t SlotFor(std::uint64_t hash, std::size_t entry)
{
    return (hash & ~kEntryBits) | static_cast<std::uint64_t>(entry + 1);
}

std::uint64_t HashBitsIn(std::uint64_t slot) { return slot & ~kEntryBits; }

// Whether the slot may hold an entry with this hash: a slot whose bits differ cannot.
bool MayHold(std::uint64_t slot, std::uint64_t hash) { return HashBitsIn(slot) == (hash & ~kEntryBits); }

std::size_t EntryIn(std::uint64_t slot) { return static_cast<std::size_t>(slot & kEntryBits) - 1; }

// The table's slots placed again in a table of the new size, whose homes are
// the top bits that the shift leaves.
std::vector<std::uint64_t> Rehashed(const std::vector<std::uint64_t>& table, std::size_t size, int shift)
{
    std::vector<std::uint64_t> grown(size, 0);
    const std::size_t mask = size - 1;
    for (const std::uint64_t slot : table) {
        if (slot == 0) continue;
        auto at = static_cast<std::size_t>(HashBitsIn(slot) >> shift);
        while (grown[at] != 0) {
            at = (at + 1) & mask;
        }
        grown[at] = slot;
    }
    return grown;
}

// The position of the first entry, probing from the hash's home, that the
// test accepts; slots whose hash bits differ are passed without reading
// their entries.
template <class Entries, class Accepts>
auto FirstFiled(const std::vector<std::uint64_t>& table, std::uint64_t hash, std::size_t home, const Entries& entries,
                Accepts accepts) -> decltype(&entries.front().position)
{
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = home; table[slot] != 0; slot = (slot + 1) & mask) {
        if (!MayHold(table[slot], hash)) {
            continue;
        }
        const auto& filed = entries[EntryIn(table[slot])];
        if (accepts(filed)) {
            return &filed.position;
        }
    }
    return nullptr;
}

} // namespace

std::uint64_t ObjectIndex::HashOf(Key key, std::size_t entry) const
{
    const Entry& filed = m_entries[entry];
    return key == Key::Object ? HashOfObject(filed.position->second.get()) : HashOfId(filed.filedId);
}

std::size_t ObjectIndex::HomeOf(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> m_shift); }

void ObjectIndex::Add(Position position)
{
    if ((m_filed + 1) * kFullDenominator > m_byObject.size() * kFullNumerator) {
        Grow();
    }
    const auto& object = position->second;
    const std::size_t entry = NewEntry(position, object ? object->GetId() : 0);
    Place(Key::Object, entry);
    Place(Key::Id, entry);
}

std::size_t ObjectIndex::NewEntry(Position position, int filedId)
{
    ++m_filed;
    if (m_freeHead == 0) {
        m_entries.push_back({position, filedId});
        return m_entries.size() - 1;
    }
    const std::size_t entry = m_freeHead - 1;
    m_freeHead = m_entries[entry].nextFree;
    m_entries[entry] = {position, filedId};
    return entry;
}

void ObjectIndex::Place(Key key, std::size_t entry)
{
    Table& table = TableOf(key);
    const std::size_t mask = table.size() - 1;
    const std::uint64_t hash = HashOf(key, entry);
    std::size_t slot = HomeOf(hash);
    while (table[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    table[slot] = SlotFor(hash, entry);
}

std::size_t ObjectIndex::SlotOf(Key key, std::size_t entry) const
{
    const Table& table = key == Key::Object ? m_byObject : m_byId;
    const std::size_t mask = table.size() - 1;
    std::size_t slot = HomeOf(HashOf(key, entry));
    // Every indexed entry has its slot in both tables: the walk ends there.
    while ((table[slot] & kEntryBits) != entry + 1) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

// The entries after the freed slot that would no longer be reached from
// their home move back into it.
void ObjectIndex::Vacate(Key key, std::size_t slot)
{
    Table& table = TableOf(key);
    const std::size_t mask = table.size() - 1;
    std::size_t hole = slot;
    for (std::size_t next = (hole + 1) & mask; table[next] != 0; next = (next + 1) & mask) {
        const std::size_t home = HomeOf(HashBitsIn(table[next]));
        if (opentable::MayFillHole(hole, next, home)) {
            table[hole] = table[next];
            hole = next;
        }
    }
    table[hole] = 0;
}

void ObjectIndex::Remove(Map::const_iterator position)
{
    if (m_filed == 0) {
        return;
    }
    const std::size_t mask = m_byObject.size() - 1;
    const std::uint64_t hash = HashOfObject(position->second.get());
    std::size_t slot = HomeOf(hash);
    while (m_byObject[slot] != 0 &&
           (!MayHold(m_byObject[slot], hash) || m_entries[EntryIn(m_byObject[slot])].position != position)) {
        slot = (slot + 1) & mask;
    }
    if (m_byObject[slot] == 0) {
        return;
    }
    const std::size_t entry = EntryIn(m_byObject[slot]);
    Vacate(Key::Object, slot);
    Vacate(Key::Id, SlotOf(Key::Id, entry));
    if (--m_filed == 0) {
        // Emptied: the next entries are numbered from the start again.
        m_entries.clear();
        m_freeHead = 0;
        return;
    }
    m_entries[entry] = {Position{}, 0, m_freeHead};
    m_freeHead = static_cast<std::uint32_t>(entry + 1);
}

std::optional<std::size_t> ObjectIndex::EntryOf(Map::const_iterator position) const
{
    if (m_filed == 0) {
        return std::nullopt;
    }
    const std::size_t mask = m_byObject.size() - 1;
    const std::uint64_t hash = HashOfObject(position->second.get());
    for (std::size_t slot = HomeOf(hash); m_byObject[slot] != 0; slot = (slot + 1) & mask) {
        if (MayHold(m_byObject[slot], hash) && m_entries[EntryIn(m_byObject[slot])].position == position) {
            return EntryIn(m_byObject[slot]);
        }
    }
    return std::nullopt;
}

void ObjectIndex::Refiled(std::size_t entry, Position position)
{
    m_entries[entry].position = position;
    const auto& object = position->second;
    const int id = object ? object->GetId() : 0;
    if (id == m_entries[entry].filedId) {
        return;
    }
    Vacate(Key::Id, SlotOf(Key::Id, entry));
    m_entries[entry].filedId = id;
    Place(Key::Id, entry);
}

void ObjectIndex::Clear()
{
    m_entries = {};
    m_freeHead = 0;
    m_filed = 0;
    m_byObject = {};
    m_byId = {};
    m_shift = 64;
}

void ObjectIndex::Grow()
{
    const std::size_t size = std::max(kSmallestTable, m_byObject.size() * 2);
    m_shift = 64 - std::countr_zero(size);
    m_byObject = Rehashed(m_byObject, size, m_shift);
    m_byId = Rehashed(m_byId, size, m_shift);
}

const ObjectIndex::Position* ObjectIndex::FindObject(const IPersistable* object) const
{
    if (object == nullptr || m_filed == 0) {
        return nullptr;
    }
    const std::uint64_t hash = HashOfObject(object);
    return FirstFiled(m_byObject, hash, HomeOf(hash), m_entries,
                      [object](const auto& filed) { return filed.position->second.get() == object; });
}

void ObjectIndex::ReadAheadOf(const IPersistable* object) const
{
    if (!m_byObject.empty()) __builtin_prefetch(&m_byObject[HomeOf(HashOfObject(object))]);
}

const ObjectIndex::Position* ObjectIndex::FindById(int id) const
{
    if (m_filed == 0) {
        return nullptr;
    }
    const std::uint64_t hash = HashOfId(id);
    return FirstFiled(m_byId, hash, HomeOf(hash), m_entries, [id](const auto& filed) {
        const auto& object = filed.position->second;
        return filed.filedId == id && object && object->GetId() == id;
    });
}

} // namespace qs
