/*
 * Places song-level marks on the line that holds their tick, and measures how far that line's
 * staves reach. MarkPart joins the x from BarOrAfterSignsX with a height taken from the line's top
 * to make one display object.
 */
#include "qscore/render/songmarkplacement.h"

#include "common/logger.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"

namespace qs::songmarkplacement {

std::optional<VerticalSpan> StavesSpan(const IQSContext* context, Tick tick, bool fromBandTop)
{
    const Layout* layout = LayoutOf(context);
    const auto line = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!line) return std::nullopt;
    const int gap = context->PageGeometry().GetLineGap();
    const int lineTop = layout->GetRulerTopForTick(tick);
    // Both ends start at the line's top, so a missing first or last stave leaves its end there.
    VerticalSpan span{lineTop, lineTop};
    if (const auto first = ViewOf(line->GetFirstStave())) {
        span.top += first->GetScreenOffset() + (fromBandTop ? 0 : gap * first->GetSpaceAbove());
    }
    if (const auto last = ViewOf(line->GetLastStave())) {
        // The 4 spans the staff from top line to bottom line. With a line top of 100, an offset of
        // 88, a gap of 8 and 3 gaps above, the bottom is 100 + 88 + 56 = 244.
        span.bottom += last->GetScreenOffset() + gap * (last->GetSpaceAbove() + 4);
    }
    return span;
}

std::expected<int, Error> BarOrAfterSignsX(const Ruler& line, Tick tick)
{
    // The error of this first try is dropped; only the second one reaches the caller.
    if (const auto x = line.GetXPos(tick, RuleMarkType::Bar)) return x;
    return line.GetXPos(tick, RuleMarkType::AfterSigns);
}

std::vector<std::shared_ptr<IDisplayable>> MarkPart(const std::shared_ptr<IMusicObjectView>& object,
                                                    const RenderInput& input, DisplayObjectType type,
                                                    const IPartPainter* painter)
{
    const Tick tick = object->GetTick();
    const Layout* layout = input.GetLayout();
    const auto line = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!line) return {};
    const auto x = BarOrAfterSignsX(*line, tick);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return {};
    }
    const geom::Point<int> anchor{*x, layout->GetRulerTopForTick(tick) + input.Geometry().GetLineGap()};
    return {DisplayObjectFactory::Create(anchor, placement::ExtentsOf(*object, input).Offset(anchor.x, anchor.y),
                                         object, type, line, -1, painter)};
}

} // namespace qs::songmarkplacement
