#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qs {

// A set of object ids in one open-addressed table: no allocation per id, and
// a few bytes an id rather than a node of a hash table. For a set that
// names, for a while, every object an edit touches (an Auto Layout step of
// a whole song records hundreds of thousands) and is then emptied.
class IdSet {
public:
    void insert(int id);
    [[nodiscard]] bool contains(int id) const;
    // A big table is let go, so that the many small steps after a big one
    // each empty a small one.
    void clear();

private:
    [[nodiscard]] std::size_t SlotOf(int id) const;
    void Grow();

    // Each taken slot holds its id plus one; 0 marks a free one, and the id
    // that would be stored as 0 is kept apart.
    std::vector<std::uint32_t> m_slots;
    bool m_hasKeptApart{false};
    std::size_t m_used{0};
    unsigned m_shift{64};
};

} // namespace qs
