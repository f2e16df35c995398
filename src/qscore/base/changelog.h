#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qs {

// The changes of an object list, numbered as they came: each entry filed,
// filed again or taken out is one, told by the id its object had. The latest
// are kept, at least as many as a part of the list holds, so that one who
// looks at the list now and then can tell which entries changed between its
// looks, and one who looked too long ago knows it cannot.
class ChangeLog {
public:
    // A change of the entry holding an object with this id, in a list of
    // this many entries.
    void Add(int id, std::size_t listSize);
    // Every change so far is forgotten, as when the list is emptied at once.
    void Forget() { m_keptFrom = m_count; }
    [[nodiscard]] std::uint64_t Count() const { return m_count; }
    // Calls `seen` with the id of each change after the first `since`,
    // oldest first; false, calling it for none, when some are not kept.
    template <class Seen>
    bool Since(std::uint64_t since, Seen&& seen) const
    {
        if (since > m_count || since < m_keptFrom || m_count - since > m_ring.size()) return false;
        const std::size_t mask = m_ring.size() - 1;
        for (std::uint64_t change = since; change < m_count; ++change) seen(m_ring[change & mask]);
        return true;
    }

private:
    void Grow(std::size_t size);

    // The latest changes, change n at n modulo its size, a power of two.
    std::vector<int> m_ring;
    std::uint64_t m_count{0};
    // The changes before this one are not told again.
    std::uint64_t m_keptFrom{0};
};

} // namespace qs
