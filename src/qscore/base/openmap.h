#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "qscore/base/opentable.h"

namespace qs {

// A map from 64-bit keys to small values in one open-addressed table: no
// allocation per entry, for a table that an edit fills while it runs (a
// whole song's step names hundreds of thousands of objects) and that is then
// emptied. The key kNoKey marks a free slot and cannot be kept.
template <class Value>
class OpenMap {
public:
    static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};

    [[nodiscard]] const Value* Find(std::uint64_t key) const
    {
        if (m_slots.empty()) return nullptr;
        const Slot& slot = m_slots[SlotOf(key)];
        return slot.key == key ? &slot.value : nullptr;
    }
    [[nodiscard]] Value* Find(std::uint64_t key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    // The key's value, given `value` first when the map had none.
    Value& TryEmplace(std::uint64_t key, const Value& value)
    {
        if (!opentable::HasRoomFor(m_used + 1, m_slots.size())) Grow();
        Slot& slot = m_slots[SlotOf(key)];
        if (slot.key != key) {
            slot = {key, value};
            ++m_used;
        }
        return slot.value;
    }
    void Set(std::uint64_t key, const Value& value) { TryEmplace(key, value) = value; }
    // A big table is let go, so that the many small steps after a big one
    // each empty a small one.
    void Clear()
    {
        if (m_slots.size() > kKeptSlots) {
            m_slots = {};
            m_shift = 64;
        } else {
            for (Slot& slot : m_slots) slot.key = kNoKey;
        }
        m_used = 0;
    }

private:
    static constexpr std::size_t kKeptSlots = 1024;
    struct Slot {
        std::uint64_t key{kNoKey};
        Value value{};
    };

    // The key's slot, or the free one that ends its probe.
    [[nodiscard]] std::size_t SlotOf(std::uint64_t key) const
    {
        const std::size_t mask = m_slots.size() - 1;
        auto at = static_cast<std::size_t>((key * opentable::kSpread) >> m_shift);
        while (m_slots[at].key != key && m_slots[at].key != kNoKey) at = (at + 1) & mask;
        return at;
    }

    void Grow()
    {
        const std::size_t size = opentable::SizeToHold(m_used + 1, m_slots.size());
        std::vector<Slot> old(size);
        old.swap(m_slots);
        m_shift = 64;
        for (std::size_t bits = size; bits > 1; bits /= 2) --m_shift;
        for (const Slot& slot : old) {
            if (slot.key != kNoKey) m_slots[SlotOf(slot.key)] = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_used{0};
    // The table's size is a power of two; a home is the top bits of a hash.
    unsigned m_shift{64};
};

} // namespace qs
