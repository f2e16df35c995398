#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Rules shared by the open-addressed tables that find objects by address or
// id (the object lists' index, a selection's places).
namespace qs::opentable {

// Fibonacci hashing: the top bits of the product spread nearby addresses and
// consecutive ids over the whole table.
constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ULL;
constexpr std::size_t kSmallestTable = 16;

inline std::uint64_t HashOfAddress(const void* address)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address)) * kSpread;
}

// A table that is filled whole at once (a selection's places, a layout's
// note table) is at most three quarters full. A probe reads the slots in a
// row, so a look-up still reads one or two cache lines; a table kept at most
// half full took twice the fresh memory, and a whole song's selection,
// rebuilt after each step of a layout, spent a good share of the run on the
// kernel clearing its pages.
inline bool HasRoomFor(std::size_t count, std::size_t size) { return count * 4 <= size * 3; }

// The size, doubled from the present one, that holds this many entries.
inline std::size_t SizeToHold(std::size_t count, std::size_t present)
{
    std::size_t size = std::max(kSmallestTable, present);
    while (!HasRoomFor(count, size)) size *= 2;
    return size;
}

// Linear probing without tombstones: when a slot is freed, the entry at
// `next` (whose home slot is `home`) may move back into the hole unless its
// home lies cyclically in (hole, next], where it would no longer be reached.
inline bool MayFillHole(std::size_t hole, std::size_t next, std::size_t home)
{
    const bool homeAfterHole = hole < next ? (home > hole && home <= next) : (home > hole || home <= next);
    return !homeAfterHole;
}

} // namespace qs::opentable
