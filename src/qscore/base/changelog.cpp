#include "qscore/base/changelog.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace qs {

namespace {

constexpr std::size_t kFewestChangesKept = 1024;
// A look from more changes ago than a quarter of the list holds entries
// tells nothing: whoever looks then starts afresh, at a cost that grows with
// the list, no more often than once for that many changes.
constexpr std::size_t kListPartOfChangesKept = 4;

} // namespace

void ChangeLog::Add(int id, std::size_t listSize)
{
    const std::size_t wanted = std::max(kFewestChangesKept, listSize / kListPartOfChangesKept);
    if (m_ring.size() < wanted) Grow(std::bit_ceil(wanted));
    m_ring[m_count & (m_ring.size() - 1)] = id;
    ++m_count;
}

void ChangeLog::Grow(std::size_t size)
{
    std::vector<int> grown(size, 0);
    const std::uint64_t first = m_count - std::min<std::uint64_t>(m_count - m_keptFrom, m_ring.size());
    for (std::uint64_t change = first; change < m_count; ++change) {
        grown[change & (size - 1)] = m_ring[change & (m_ring.size() - 1)];
    }
    m_ring = std::move(grown);
}

} // namespace qs
