#include "qscore/layout/stavepacking.h"

#include <cstddef>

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
        if (!retaken) total += band.height;
        running += band.height;
        if (running > usableHeight) {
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

StaveGroupRange StaveGroupForPage(const std::vector<StaveBand>& bands, int usableHeight, int page)
{
    const StavePacking packing = PackStaveBands(bands, usableHeight);
    if (bands.empty() || packing.groupCount == 0) {
        return {};
    }
    const int n = packing.groupCount;
    // Page 0 and negative pages fold onto a group instead of a negative remainder.
    const int group = (((page - 1) % n) + n) % n;
    StaveGroupRange range{0, -1};
    int total = 0;
    int groups = 0;
    WalkGroups(bands, usableHeight, total, groups, [&](int k, int index) {
        if (k == group) range.first = index;
        if (k == group + 1) range.last = index - 1;
    });
    if (range.last == -1) range.last = static_cast<int>(bands.size()) - 1;
    return range;
}

} // namespace qs
