/*
 * Turns ticks and staves into page coordinates for the sign renderers. The lookups that can fail
 * return an error to the caller instead of logging it, and StaveMiddleY rests on MiddleLineY once
 * it knows that the line shows the stave.
 */
#include "qscore/render/signplacement.h"

#include <fmt/format.h>

#include "qscore/context/ipagegeometry.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/staveshown.h"
#include "qscore/render/renderinput.h"

namespace qs::signplacement {

std::expected<int, Error> XForTick(const RenderInput& input, Tick tick, RuleMarkType type)
{
    const Layout* layout = input.GetLayout();
    if (layout == nullptr) return ErrorResult("expected ruler, but got nullptr");
    return layout->GetXPosForTick(tick, type);
}

std::expected<int, Error> StaveMiddleY(const RenderInput& input, OutputDeviceType device, Tick tick,
                                       const std::shared_ptr<Stave>& stave)
{
    const Layout* layout = input.GetLayout();
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!ruler) return ErrorResult(fmt::format("cannot get ruler in {}", tick));
    // The null test must come first, as the later tests use the stave.
    if (!stave || !ruler->ContainsStave(stave) || !IsStaveShown(ViewOf(*stave), device)) {
        return ErrorResult("stave is not shown on this line");
    }
    const int y = MiddleLineY(ruler->GetTopY(), ViewOf(*stave), input.Geometry().GetLineGap());
    if (y < 0) return ErrorResult("position x is less than zero or y iss less than zero");
    return y;
}

int MiddleLineY(int rulerTop, const IStaveView& stave, int lineGap)
{
    // The screen offset must already be set for this line. With a top of 100, a gap of 8, 3 gaps
    // above and an offset of 88, the result is 100 + 40 + 88 = 228.
    return rulerTop + lineGap * (stave.GetSpaceAbove() + 2) + stave.GetScreenOffset();
}

int BelowRulerTop(const RenderInput& input, Tick tick)
{
    const Layout* layout = input.GetLayout();
    // No layout gives -1 as well, so a gap of 8 returns 7.
    const int top = layout != nullptr ? layout->GetRulerTopForTick(tick) : -1;
    return top + input.Geometry().GetLineGap();
}

geom::Rect<int> GapsAround(const RenderInput& input, int across, int up)
{
    const int gap = input.Geometry().GetLineGap();
    return {-across * gap, -up * gap, across * gap, up * gap};
}

} // namespace qs::signplacement
