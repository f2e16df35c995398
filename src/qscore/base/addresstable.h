#pragma once

#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

#include "qscore/base/opentable.h"

namespace qs {

// A value for each of many objects, found by the object's address, in one
// open-addressed table: a node-based map paid an allocation for each of a
// whole song's objects, and a look-up read the node apart from its bucket.
// The first value given for an object stays.
template <class Key, class Value>
class AddressTable {
public:
    // Makes room for this many objects at once.
    void Reserve(std::size_t count)
    {
        const std::size_t size = opentable::SizeToHold(count, m_slots.size());
        if (size <= m_slots.size()) return;
        std::vector<Slot> old(size);
        old.swap(m_slots);
        m_shift = 64 - static_cast<unsigned>(std::countr_zero(m_slots.size()));
        for (const auto& slot : old) {
            if (slot.first != nullptr) m_slots[SlotOf(slot.first)] = slot;
        }
    }

    void Add(const Key* key, const Value& value)
    {
        if (key == nullptr) return;
        if (!opentable::HasRoomFor(m_used + 1, m_slots.size())) Reserve(m_used + 1);
        auto& slot = m_slots[SlotOf(key)];
        if (slot.first != nullptr) return;
        slot = {key, value};
        ++m_used;
    }

    // Reads the object's slot into the cache ahead of its look-up: a batch
    // of look-ups then waits for memory once rather than once each.
    void Prefetch(const Key* key) const
    {
        if (m_used != 0)
            __builtin_prefetch(&m_slots[static_cast<std::size_t>(opentable::HashOfAddress(key) >> m_shift)]);
    }

    // The object's value; null when it has none.
    [[nodiscard]] const Value* Find(const Key* key) const
    {
        if (key == nullptr || m_used == 0) return nullptr;
        const auto& slot = m_slots[SlotOf(key)];
        return slot.first != nullptr ? &slot.second : nullptr;
    }

private:
    using Slot = std::pair<const Key*, Value>;

    // The object's slot, or the free slot where it would go.
    [[nodiscard]] std::size_t SlotOf(const Key* key) const
    {
        const std::size_t mask = m_slots.size() - 1;
        auto slot = static_cast<std::size_t>(opentable::HashOfAddress(key) >> m_shift);
        while (m_slots[slot].first != nullptr && m_slots[slot].first != key) slot = (slot + 1) & mask;
        return slot;
    }

    std::vector<Slot> m_slots;
    std::size_t m_used{0};
    unsigned m_shift{64};
};

} // namespace qs
