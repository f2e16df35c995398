#include "qscore/markings/markingplacement.h"

#include <fmt/format.h>

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveshown.h"

namespace qs::markingplacement {

namespace {

int LineGapOf(const IQSContext* context) { return context != nullptr ? context->PageGeometry().GetLineGap() : 0; }

} // namespace

std::expected<int, Error> XForTick(const IQSContext* context, Tick tick, RuleMarkType type)
{
    const Layout* layout = LayoutOf(context);
    if (layout == nullptr) return ErrorResult("expected ruler, but got nullptr");
    return layout->GetXPosForTick(tick, type);
}

std::expected<int, Error> StaveMiddleY(const IQSContext* context, OutputDeviceType device, Tick tick,
                                       const std::shared_ptr<Stave>& stave)
{
    const Layout* layout = LayoutOf(context);
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!ruler) return ErrorResult(fmt::format("cannot get ruler in {}", tick));
    if (!stave || !ruler->ContainsStave(stave) || !IsStaveShown(*stave, device)) {
        return ErrorResult("stave is not shown on this line");
    }
    const int y = MiddleLineY(ruler->GetTopY(), *stave, LineGapOf(context));
    if (y < 0) return ErrorResult("position x is less than zero or y iss less than zero");
    return y;
}

int MiddleLineY(int rulerTop, const Stave& stave, int lineGap)
{
    return rulerTop + lineGap * (stave.GetSpaceAbove() + 2) + stave.GetScreenOffset();
}

int BelowRulerTop(const IQSContext* context, Tick tick)
{
    const Layout* layout = LayoutOf(context);
    const int top = layout != nullptr ? layout->GetRulerTopForTick(tick) : -1;
    return top + LineGapOf(context);
}

} // namespace qs::markingplacement
