#include "qscore/render/songmarkplacement.h"

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"

namespace qs::songmarkplacement {

std::optional<VerticalSpan> StavesSpan(const IQSContext* context, Tick tick, bool fromBandTop)
{
    const Layout* layout = LayoutOf(context);
    const auto line = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!line) return std::nullopt;
    const int gap = context->PageGeometry().GetLineGap();
    const int lineTop = layout->GetRulerTopForTick(tick);
    VerticalSpan span{lineTop, lineTop};
    if (const auto first = line->GetFirstStave()) {
        span.top += first->GetScreenOffset() + (fromBandTop ? 0 : gap * first->GetSpaceAbove());
    }
    if (const auto last = line->GetLastStave()) {
        span.bottom += last->GetScreenOffset() + gap * (last->GetSpaceAbove() + 4);
    }
    return span;
}

std::expected<int, Error> BarOrAfterSignsX(const Ruler& line, Tick tick)
{
    if (const auto x = line.GetXPos(tick, RuleMarkType::Bar)) return x;
    return line.GetXPos(tick, RuleMarkType::AfterSigns);
}

} // namespace qs::songmarkplacement
