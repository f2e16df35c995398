/*
 * Sorts a page's objects once, when built, by the number of their stave, and keeps those on no
 * stave apart. A query then finds its range of staves by binary search and merges the two groups
 * back into drawing order.
 */
#include "qscore/layout/staveentries.h"

#include <algorithm>

#include "qscore/layout/istaveview.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

StaveEntries::StaveEntries(const std::vector<MusicObjectImpl*>& inOrder)
{
    for (std::size_t order = 0; order < inOrder.size(); ++order) {
        MusicObjectImpl* object = inOrder[order];
        const auto stave = object->GetStave();
        if (stave) {
            m_onStaves.push_back({ViewOf(*stave).GetNumber(), order, object});
        } else {
            m_loose.push_back({0, order, object});
        }
    }
    // Drawing order breaks the ties between objects of one stave; ForStaves searches this vector
    // by stave number and relies on this sort.
    std::ranges::sort(m_onStaves, [](const Entry& a, const Entry& b) {
        return a.stave != b.stave ? a.stave < b.stave : a.order < b.order;
    });
}

void StaveEntries::ForStaves(int first, int last, const std::function<void(MusicObjectImpl&)>& take) const
{
    // A reversed range has to stop here: with staves 0, 1 and 2, asking for 2 to 0 would put from
    // behind to, and the negative difference would become a huge size to reserve.
    if (first > last) {
        for (const Entry& entry : m_loose) take(*entry.object);
        return;
    }
    const auto from = std::ranges::lower_bound(m_onStaves, first, {}, &Entry::stave);
    const auto to = std::ranges::upper_bound(m_onStaves, last, {}, &Entry::stave);
    std::vector<const Entry*> found;
    found.reserve(static_cast<std::size_t>(to - from) + m_loose.size());
    for (auto it = from; it != to; ++it) found.push_back(&*it);
    for (const Entry& entry : m_loose) found.push_back(&entry);
    // The staves' runs are each in drawing order; the page draws them interleaved.
    std::ranges::sort(found, {}, &Entry::order);
    for (const Entry* entry : found) take(*entry->object);
}

} // namespace qs
