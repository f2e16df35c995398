/*
 * Cuts a song's staves into groups that each fit one page height and tells which group a page
 * shows. Staves become bands, and the same walk over the bands yields both the totals and the
 * group starts. A page number then picks a range of band indices, which are used directly as stave
 * indices, so the two must agree. A packing kept by a live StavePackingScope is used in place of a
 * fresh walk.
 */
#include "qscore/layout/stavepacking.h"

#include <cstddef>

#include "qscore/context/ipagesize.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/stavegeometry.h"
#include "qscore/layout/stavepackingscope.h"
#include "qscore/layout/staveshown.h"

namespace qs {

namespace {

// Walks the shown staves, calling onOverflow(k, index) at the k-th overflow
// (k from 1) with the stave that opens the new group. The stave that
// overflows is taken again as the first of its group, so a stave that
// overflows twice running can never fit and the walk gives up (false).
template <class OnOverflow>
bool WalkGroups(const std::vector<StaveBand>& bands, int usableHeight, int& total, int& groups, OnOverflow onOverflow)
{
    total = 0;
    groups = 0;
    long long running = 0;
    int lastOverflow = -1;
    bool retaken = false;
    std::size_t i = 0;
    while (i < bands.size()) {
        const StaveBand& band = bands[i];
        if (!band.shown) {
            ++i;
            continue;
        }
        if (groups == 0) groups = 1;
        // A stave taken again was already counted on its first pass.
        if (!retaken) total += band.height;
        running += band.height;
        // A sum equal to the usable height still fits. With 100 usable and shown heights 40, 50
        // and 30, the sum goes 40, 90, 120: the third stave overflows and opens the second group,
        // and the total ends at 120.
        if (running > usableHeight) {
            // Compared by number, so shown staves need distinct numbers other than -1.
            if (band.number == lastOverflow) return false;
            ++groups;
            lastOverflow = band.number;
            running = 0;
            retaken = true;
            onOverflow(groups - 1, static_cast<int>(i));
            continue;
        }
        retaken = false;
        ++i;
    }
    return true;
}

} // namespace

StavePacking PackStaveBands(const std::vector<StaveBand>& bands, int usableHeight)
{
    int total = 0;
    int groups = 0;
    if (!WalkGroups(bands, usableHeight, total, groups, [](int, int) {})) {
        return {};
    }
    return {total, groups};
}

std::vector<int> StaveGroupStarts(const std::vector<StaveBand>& bands, int usableHeight)
{
    // The first group opens at band 0 even when that band is hidden.
    std::vector<int> starts{0};
    int total = 0;
    int groups = 0;
    if (!WalkGroups(bands, usableHeight, total, groups, [&](int, int index) { starts.push_back(index); }) ||
        groups == 0) {
        return {};
    }
    return starts;
}

namespace {

// Page 0 and negative pages fold onto a group instead of a negative remainder.
StaveGroupRange GroupForPage(const std::vector<int>& starts, std::size_t bandCount, int page)
{
    if (bandCount == 0 || starts.empty()) return {};
    const int n = static_cast<int>(starts.size());
    // With 3 groups, page 4 gives group 0 and page 0 gives (-1 + 3) % 3 = 2.
    const auto group = static_cast<std::size_t>((((page - 1) % n) + n) % n);
    // A group runs up to the band before the next start, hidden ones included: starts {0, 2} over
    // 5 bands give 0 to 1 and 2 to 4.
    const int last = group + 1 < starts.size() ? starts[group + 1] - 1 : static_cast<int>(bandCount) - 1;
    return {starts[group], last};
}

} // namespace

StaveGroupRange StaveGroupForPage(const std::vector<StaveBand>& bands, int usableHeight, int page)
{
    return GroupForPage(StaveGroupStarts(bands, usableHeight), bands.size(), page);
}

std::vector<StaveBand> StaveBandsFor(const PageStaves& staves, int lineGap, OutputDeviceType device)
{
    std::vector<StaveBand> bands;
    bands.reserve(staves.size());
    for (const auto& stave : staves) {
        // Keeps one band per stave so band indices are stave indices.
        if (!stave) {
            bands.push_back({-1, 0, false});
            continue;
        }
        const IStaveView& view = ViewOf(*stave);
        bands.push_back({view.GetNumber(), StaveBandHeight(view, lineGap), IsStaveShown(view, device)});
    }
    return bands;
}

int UsablePageHeight(const IPageSize& pageSize)
{
    const auto margins = pageSize.GetMargins();
    // Margins that use up the paper leave nothing usable; a shown stave of positive height then
    // cannot fit and the group count is 0.
    return pageSize.GetPaperSize().cy - margins.bottom - margins.top;
}

StavePacking ComputePageDetails(const PageStaves& staves, const IPageSize& pageSize, int lineGap,
                                OutputDeviceType device)
{
    const int usable = UsablePageHeight(pageSize);
    if (const auto* kept = StavePackingScope::For(staves, lineGap, device, usable)) return kept->packing;
    return PackStaveBands(StaveBandsFor(staves, lineGap, device), usable);
}

PageStaveRange StaveRangeForPage(const PageStaves& staves, const IPageSize& pageSize, int lineGap,
                                 OutputDeviceType device, int page)
{
    const int usable = UsablePageHeight(pageSize);
    const auto* kept = StavePackingScope::For(staves, lineGap, device, usable);
    const auto range = kept != nullptr ? GroupForPage(kept->groupStarts, staves.size(), page)
                                       : StaveGroupForPage(StaveBandsFor(staves, lineGap, device), usable, page);
    // The -1 of an empty range becomes a null stave instead of an index.
    auto at = [&](int index) { return index < 0 ? nullptr : staves[static_cast<std::size_t>(index)]; };
    return {at(range.first), at(range.last)};
}

} // namespace qs
