#include "qscore/base/idset.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "qscore/base/opentable.h"

namespace qs {

namespace {

// A table this small is emptied in place.
constexpr std::size_t kKeptSlots = 1024;

// Every id, negative ones too, is stored above 0.
std::int64_t Stored(int id) { return static_cast<std::int64_t>(id) - std::numeric_limits<int>::min() + 1; }

int IdOf(std::int64_t stored) { return static_cast<int>(stored - 1 + std::numeric_limits<int>::min()); }

} // namespace

std::size_t IdSet::SlotOf(int id) const
{
    const std::size_t mask = m_slots.size() - 1;
    const std::int64_t stored = Stored(id);
    auto slot = static_cast<std::size_t>((static_cast<std::uint64_t>(stored) * opentable::kSpread) >> m_shift);
    while (m_slots[slot] != 0 && m_slots[slot] != stored) slot = (slot + 1) & mask;
    return slot;
}

void IdSet::Grow()
{
    const std::size_t size = opentable::SizeToHold(m_used + 1, m_slots.size());
    std::vector<std::int64_t> old(size, 0);
    old.swap(m_slots);
    m_shift = 64 - static_cast<unsigned>(std::countr_zero(m_slots.size()));
    for (const std::int64_t stored : old) {
        if (stored != 0) m_slots[SlotOf(IdOf(stored))] = stored;
    }
}

void IdSet::insert(int id)
{
    if (!opentable::HasRoomFor(m_used + 1, m_slots.size())) Grow();
    auto& slot = m_slots[SlotOf(id)];
    if (slot != 0) return;
    slot = Stored(id);
    ++m_used;
}

bool IdSet::contains(int id) const { return m_used != 0 && m_slots[SlotOf(id)] != 0; }

void IdSet::clear()
{
    if (m_slots.size() > kKeptSlots) {
        m_slots = {};
        m_shift = 64;
    } else {
        std::ranges::fill(m_slots, 0);
    }
    m_used = 0;
}

} // namespace qs
