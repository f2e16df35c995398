/*
 * Maps note addresses to readings by linear probing, where a null key marks a free slot, so a
 * probe needs one free slot to end.
 */
#include "qscore/autolayout/notereadingtable.h"

#include <bit>

#include "qscore/base/opentable.h"

namespace qs {

void NoteReadingTable::Reserve(std::size_t count)
{
    const std::size_t size = opentable::SizeToHold(count, m_slots.size());
    if (size <= m_slots.size()) return;
    std::vector<std::pair<const Note*, QuantiseReading>> old(size);
    old.swap(m_slots);
    // The slot count must be a power of two: 1024 slots give a shift of 54, keeping the hash's top
    // ten bits. SlotOf reads the new slots and shift, so both are set before entries are placed
    // again.
    m_shift = 64 - static_cast<unsigned>(std::countr_zero(m_slots.size()));
    for (const auto& slot : old) {
        if (slot.first != nullptr) m_slots[SlotOf(slot.first)] = slot;
    }
}

void NoteReadingTable::Grow() { Reserve(m_used + 1); }

// The note's slot, or the free slot where it would go.
std::size_t NoteReadingTable::SlotOf(const Note* note) const
{
    const std::size_t mask = m_slots.size() - 1;
    auto slot = static_cast<std::size_t>(opentable::HashOfAddress(note) >> m_shift);
    while (m_slots[slot].first != nullptr && m_slots[slot].first != note) slot = (slot + 1) & mask;
    return slot;
}

void NoteReadingTable::Add(const Note* note, const QuantiseReading& reading)
{
    if (note == nullptr) return;
    // Growing moves entries, so it comes before the slot is taken by reference.
    if (!opentable::HasRoomFor(m_used + 1, m_slots.size())) Grow();
    auto& slot = m_slots[SlotOf(note)];
    if (slot.first != nullptr) return;
    slot = {note, reading};
    ++m_used;
}

std::optional<QuantiseReading> NoteReadingTable::Find(const Note* note) const
{
    // A table never filled may have no slots to probe.
    if (note == nullptr || m_used == 0) return std::nullopt;
    const auto& slot = m_slots[SlotOf(note)];
    return slot.first != nullptr ? std::optional<QuantiseReading>(slot.second) : std::nullopt;
}

} // namespace qs
