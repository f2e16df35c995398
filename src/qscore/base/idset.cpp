#include "qscore/base/idset.h"

#include <algorithm>
#include <bit>

#include "qscore/base/opentable.h"

namespace qs {

namespace {

// A table this small is emptied in place.
constexpr std::size_t kKeptSlots = 1024;

// Ids that share a run of slots.
constexpr unsigned kRunBits = 4;
constexpr std::uint32_t kRun = 1U << kRunBits;
static_assert(kRun <= opentable::kSmallestTable);

// The one id whose stored form would be the free mark.
constexpr int kKeptApart = -1;

std::uint32_t Stored(int id) { return static_cast<std::uint32_t>(id) + 1U; }

int IdOf(std::uint32_t stored) { return static_cast<int>(stored - 1U); }

} // namespace

// Sixteen neighbouring ids share a line of the cache, and the runs of them
// are spread over the table: the ids a step records are mostly made one
// after another, and a table that spread every id on its own read a line of
// memory for each.
std::size_t IdSet::SlotOf(int id) const
{
    const std::size_t mask = m_slots.size() - 1;
    const std::uint32_t stored = Stored(id);
    // The smallest table is one run.
    const unsigned shift = m_shift + kRunBits;
    const std::uint64_t run = shift < 64 ? (std::uint64_t{stored / kRun} * opentable::kSpread) >> shift : 0;
    auto slot = static_cast<std::size_t>((run << kRunBits) | (stored % kRun)) & mask;
    while (m_slots[slot] != 0 && m_slots[slot] != stored) slot = (slot + 1) & mask;
    return slot;
}

void IdSet::Grow()
{
    const std::size_t size = opentable::SizeToHold(m_used + 1, m_slots.size());
    std::vector<std::uint32_t> old(size, 0);
    old.swap(m_slots);
    m_shift = 64 - static_cast<unsigned>(std::countr_zero(m_slots.size()));
    for (const std::uint32_t stored : old) {
        if (stored != 0) m_slots[SlotOf(IdOf(stored))] = stored;
    }
}

void IdSet::insert(int id)
{
    if (id == kKeptApart) {
        m_hasKeptApart = true;
        return;
    }
    if (!opentable::HasRoomFor(m_used + 1, m_slots.size())) Grow();
    auto& slot = m_slots[SlotOf(id)];
    if (slot != 0) return;
    slot = Stored(id);
    ++m_used;
}

bool IdSet::contains(int id) const
{
    if (id == kKeptApart) return m_hasKeptApart;
    return m_used != 0 && m_slots[SlotOf(id)] != 0;
}

void IdSet::clear()
{
    if (m_slots.size() > kKeptSlots) {
        m_slots = {};
        m_shift = 64;
    } else {
        std::ranges::fill(m_slots, 0U);
    }
    m_used = 0;
    m_hasKeptApart = false;
}

} // namespace qs
