#include "qscore/render/clefrenderer.h"
#include "qscore/render/displayobjectfactory.h"

#include "qscore/base/clefscale.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/clefspacing.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/markingparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"
#include "qswindows/pagesymbol.h"

namespace qs {

DisplayObjects ClefRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                         OutputDeviceType device) const
{
    // The place and the trace of a place not found are those of every sign;
    // the part itself is the clef's own, which paints at the clef's size.
    const auto found = markingparts::SinglePart(object, input, placement::XPosOf(*object, input),
                                                placement::PosOf(*object, input, device), DisplayObjectType::Clef,
                                                "qscore/clef", __LINE__, input.PainterOf(*this));
    if (found.empty()) return {};
    const auto& place = found.front();
    return {DisplayObjectFactory::Create(place->GetPosition(), place->GetRect(), object, DisplayObjectType::Clef,
                                         place->GetRuler(), place->GetTick(), input.PainterOf(*this))};
}

std::expected<int, Error> ClefRenderer::FindXPos(const IMusicObjectView& object, const RenderInput& input) const
{
    return signplacement::XForTick(input, object.GetTick(), object.GetRuleMarkType());
}

std::expected<int, Error> ClefRenderer::FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                OutputDeviceType device) const
{
    return signplacement::StaveMiddleY(input, device, object.GetTick(), object.GetStave());
}

geom::Rect<int> ClefRenderer::GetExtents(const IMusicObjectView&, const RenderInput& input) const
{
    const int gap = input.Geometry().GetLineGap();
    return {0, -4 * gap, 4 * gap, 4 * gap};
}

void ClefRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                        geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, Tick) const
{
    const auto* clef = dynamic_cast<const ClefSpacing*>(&object);
    const auto sign = clef != nullptr ? ClefSymbol(clef->GetClefType()) : std::nullopt;
    if (!sign) return;
    const IQSContext* context = &input.Context();
    const auto scope = markingdrawing::SignScope(dc, context, context->PageGeometry().GetLineGap());
    win::DrawPageSymbol(dc, *sign, part ? part->GetPosition() : point);
}

// The page's own fonts are left alone: the scaled font lives only in this
// drawing's scope, so the signs drawn after it have their normal size.
void ClefRenderer::DrawAtScale(const ClefSpacing& clef, const RenderInput& input, platform::Dc& dc, geom::Point<int> p)
{
    const auto sign = ClefSymbol(clef.GetClefType());
    if (!sign) return;
    // A size outside what the Clef dialog allows can only come from a damaged
    // file; it is drawn at the nearest allowed size rather than vanishing or
    // filling the page.
    const int scale = LimitClefScalePercent(clef.GetScalePercent());
    const IQSContext* context = &input.Context();
    const int gap = context->PageGeometry().GetLineGap() * scale / 100;
    const auto scope = markingdrawing::SignScope(dc, context, gap);
    win::DrawPageSymbol(dc, *sign, {p.x, p.y + 2 * gap});
}

bool ClefRenderer::AnswersOnDrawnBox(const IDisplayable& part) const { return OwnerShown(part); }

} // namespace qs
