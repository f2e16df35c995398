#include "qscore/song/selectionplaces.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "qscore/base/opentable.h"

namespace qs {

std::size_t SelectionPlaces::HomeOf(const ISelectable* object) const
{
    return static_cast<std::size_t>(opentable::HashOfAddress(object) >> m_shift);
}

// The object's slot, or the free slot where it would go.
std::size_t SelectionPlaces::SlotOf(const ISelectable* object) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = HomeOf(object);
    while (m_slots[slot].object != nullptr && m_slots[slot].object != object) slot = (slot + 1) & mask;
    return slot;
}

void SelectionPlaces::Prefetch(const ISelectable* object) const
{
    if (!m_slots.empty()) __builtin_prefetch(&m_slots[HomeOf(object)]);
}

SelectionPlaces::Place* SelectionPlaces::Find(const ISelectable* object)
{
    return const_cast<Place*>(std::as_const(*this).Find(object));
}

const SelectionPlaces::Place* SelectionPlaces::Find(const ISelectable* object) const
{
    if (object == nullptr || m_used == 0) return nullptr;
    const Slot& slot = m_slots[SlotOf(object)];
    return slot.object != nullptr ? &slot.place : nullptr;
}

SelectionPlaces::Place& SelectionPlaces::Insert(const ISelectable* object)
{
    if (!opentable::HasRoomFor(m_used + 1, m_slots.size())) Grow();
    Slot& slot = m_slots[SlotOf(object)];
    if (slot.object == nullptr) {
        slot = Slot{object, {}};
        m_peak = std::max(m_peak, ++m_used);
    }
    return slot.place;
}

// The entries after the freed slot that would no longer be reached from
// their home move back into it.
bool SelectionPlaces::Erase(const ISelectable* object)
{
    if (object == nullptr || m_used == 0) return false;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t hole = SlotOf(object);
    if (m_slots[hole].object == nullptr) return false;
    for (std::size_t next = (hole + 1) & mask; m_slots[next].object != nullptr; next = (next + 1) & mask) {
        const std::size_t home = HomeOf(m_slots[next].object);
        if (opentable::MayFillHole(hole, next, home)) {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = Slot{};
    --m_used;
    return true;
}

void SelectionPlaces::Clear()
{
    // Nothing was placed since the last clear, which kept the table or let
    // it go: a second clear in a row (a selection emptied, then replaced)
    // keeps what the first decided, rather than let go of a big selection's
    // table for want of a peak.
    if (m_used == 0 && m_peak == 0) return;
    if (m_peak > 0 && m_peak * 4 >= m_slots.size()) {
        std::fill(m_slots.begin(), m_slots.end(), Slot{});
    } else {
        std::vector<Slot>().swap(m_slots);
        m_shift = 64;
    }
    m_used = 0;
    m_peak = 0;
}

void SelectionPlaces::Grow() { Rehash(std::max(opentable::kSmallestTable, m_slots.size() * 2)); }

void SelectionPlaces::Reserve(std::size_t count)
{
    const std::size_t size = opentable::SizeToHold(count, m_slots.size());
    if (size > m_slots.size()) Rehash(size);
}

void SelectionPlaces::Rehash(std::size_t size)
{
    std::vector<Slot> old(size);
    old.swap(m_slots);
    m_shift = 64 - static_cast<unsigned>(std::countr_zero(m_slots.size()));
    for (const Slot& slot : old) {
        if (slot.object != nullptr) m_slots[SlotOf(slot.object)] = slot;
    }
}

} // namespace qs
