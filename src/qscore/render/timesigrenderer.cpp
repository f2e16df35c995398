/*
 * Places and draws time signatures. CreateParts turns the signature's tick into a line and an x
 * position, then makes one part for each shown stave of that line, anchored on the stave's middle
 * line. Draw takes its point as that same anchor and GetExtents gives the box around it, so a
 * change to the anchor has to be made in all three. Nothing is kept between calls.
 */
#include "qscore/render/timesigrenderer.h"

#include <string>

#include "common/logger.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/timesigspacing.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/markingparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/pagesymbol.h"

namespace qs {

namespace {

// The render table hands this renderer time signatures only.
const TimeSigSpacing& TimeSigOf(const IMusicObjectView& object) { return dynamic_cast<const TimeSigSpacing&>(object); }

} // namespace

DisplayObjects TimeSigRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                            OutputDeviceType device) const
{
    const IQSContext* context = &input.Context();
    const Tick tick = object->GetTick();
    const Layout* layout = LayoutOf(*context);
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!ruler) return {};
    const auto song = LockSong(object->SongLink());
    if (!song) return {};
    // The place marked for a time signature comes first, and the plain place at the tick stands in
    // when the line has none. The error logged below is therefore that of the second lookup.
    auto x = ruler->GetXPos(tick, RuleMarkType::TimeSig);
    if (!x) x = ruler->GetXPos(tick, RuleMarkType::AtTick);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return {};
    }
    // The staves of the line that holds the signature, whichever line the
    // user is working on.
    DisplayObjects parts;
    const int gap = context->PageGeometry().GetLineGap();
    const geom::Rect<int> extents = placement::ExtentsOf(*object, input);
    for (const auto& stave : markingparts::ShownStaves(*song, *ruler, device)) {
        const geom::Point<int> position{*x, signplacement::MiddleLineY(ruler->GetTopY(), ViewOf(*stave), gap)};
        // The list is empty on the first pass only, so three shown staves get TimeSig, SupRegion,
        // SupRegion.
        const auto type = parts.empty() ? DisplayObjectType::TimeSig : DisplayObjectType::SupRegion;
        // The box is measured around the origin, once for all staves, and has to be moved to each
        // anchor.
        parts.push_back(DisplayObjectFactory::Create(position, extents.Offset(position.x, position.y), object, type,
                                                     ruler, -1, input.PainterOf(*this)));
    }
    return parts;
}

geom::Rect<int> TimeSigRenderer::GetExtents(const IMusicObjectView& object, const RenderInput& input) const
{
    const auto& timeSig = TimeSigOf(object);
    const int gap = input.Geometry().GetLineGap();
    // One number above 9 is enough to double the width. With a gap of 8, 3/4 reaches from -8 to 8
    // and 12/8 from -16 to 16; both reach from -16 to 16 in height.
    const int width = (timeSig.GetNumerator() > 9 || timeSig.GetDenominator() > 9) ? 4 * gap : 2 * gap;
    return {-(width / 2), -2 * gap, width - width / 2, 2 * gap};
}

void TimeSigRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                           geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick) const
{
    const auto& timeSig = TimeSigOf(object);
    if (!LockSong(object.SongLink())) return;
    const IQSContext* context = &input.Context();
    const int gap = context->PageGeometry().GetLineGap();
    const auto scope = markingdrawing::SignScope(dc, context, gap);
    // Two gaps under the middle line: y 116 for a point at y 100 and a gap of 8. A sign is drawn
    // from here alone, while the numbers use both places.
    const geom::Point<int> lower{point.x, point.y + 2 * gap};
    if (const auto sign = timeSig.GetSign()) {
        win::DrawPageSymbol(dc, *sign, lower);
        return;
    }
    win::DrawSpacedText(dc, std::to_string(timeSig.GetNumerator()), point, gap);
    win::DrawSpacedText(dc, std::to_string(timeSig.GetDenominator()), lower, gap);
}

bool TimeSigRenderer::AnswersOnDrawnBox(const IDisplayable& part) const { return OwnerShown(part); }

} // namespace qs
