#pragma once

#include <memory>

#include "qscore/layout/istaveview.h"

namespace qs {

// Where a stave sits within its line, with gap the staff space: its band
// starts screenOffset below the line's top, its middle line lies
// gap * (spaceAbove + 2) below the band's top.

[[nodiscard]] inline int StaveMiddleOffset(const IStaveView& stave, int gap)
{
    return stave.GetScreenOffset() + gap * (stave.GetSpaceAbove() + 2);
}

[[nodiscard]] inline int StaveBandHeight(const IStaveView& stave, int gap)
{
    return gap * (stave.GetSpaceAbove() + stave.GetSpaceBelow() + 4);
}

// Among the staves the filter accepts, the one whose band centre on a line
// with the given top is nearest y; the earlier wins a tie.
template <class Staves, class Accept>
[[nodiscard]] std::shared_ptr<Stave> NearestStaveByCentre(const Staves& staves, int top, int gap, int y, Accept accept)
{
    std::shared_ptr<Stave> nearest;
    long long best = 0;
    for (const auto& stave : staves) {
        if (!stave || !accept(*stave)) continue;
        const IStaveView& view = ViewOf(*stave);
        const long long centre = static_cast<long long>(top) + view.GetScreenOffset() + StaveBandHeight(view, gap) / 2;
        const long long distance = centre > y ? centre - y : y - centre;
        if (!nearest || distance < best) {
            nearest = stave;
            best = distance;
        }
    }
    return nearest;
}

} // namespace qs
