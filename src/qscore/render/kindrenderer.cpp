/*
 * Gives score object kinds their default behaviour: a position from the tick and pitch, a square
 * box, the full list of marks to snap to, and no painting or text. Derived renderers replace the
 * pieces that differ for their kind. Construction also draws a number from a shared counter, which
 * the renderer keeps for life.
 */
#include "qscore/render/kindrenderer.h"

#include <atomic>
#include <cmath>

#include "qscore/base/ipartowner.h"
#include "qscore/base/middleline.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/hitparts.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"

namespace qs {

namespace {

// Atomic, so renderers made on different threads still get different numbers. It just counts up,
// so the number of a destroyed renderer is not handed out again.
std::atomic<std::size_t> g_renderersMade{0};

} // namespace

KindRenderer::KindRenderer() : m_number(g_renderersMade++) {}

std::shared_ptr<IDisplayable> KindRenderer::CreateDraggingPart(const std::shared_ptr<IMusicObjectView>& object,
                                                               const RenderInput& input) const
{
    // Its whole image is the part of its own type.
    return DisplayObjectFactory::CreateForDragging(object->GetDisplayObjectType(), object, input.PainterOf(*this));
}

geom::Rect<int> KindRenderer::DrawnBoxOf(const IDisplayable&, const geom::Rect<int>& box, const RenderInput&) const
{
    return box;
}

bool KindRenderer::AnswersOnDrawnBox(const IDisplayable&) const { return false; }

bool KindRenderer::OwnerShown(const IDisplayable& part)
{
    const IPartOwner* owner = part.GetOwner();
    return owner != nullptr && owner->IsVisible();
}

// Returns a copy of the shared list, so a caller may change its own without touching the others.
std::vector<RuleMarkType> KindRenderer::HitParts() const { return hitparts::EveryMark(); }

std::expected<int, Error> KindRenderer::FindXPos(const IMusicObjectView& object, const RenderInput& input) const
{
    const auto x = signplacement::XForTick(input, object.GetTick(), object.GetRuleMarkType());
    // A failed lookup goes back unchanged, before the adjustment is added to a value that is not
    // there.
    if (!x) return x;
    return *x + object.GetXAdjust();
}

// Half a line gap per pitch step away from the stave's middle line.
std::expected<int, Error> KindRenderer::FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                OutputDeviceType device) const
{
    const Layout* layout = input.GetLayout();
    if (layout == nullptr) return ErrorResult("expected ruler, but got nullptr");
    const auto middle = layout->CalcPosition(device, object.GetTick(), -1, object.GetStave(), true);
    if (!middle) return std::unexpected(middle.error());
    // A double, so that half gaps survive until the final rounding.
    const double gap = input.Geometry().GetLineGap();
    // Rounds the whole distance once instead of each step: with a gap of 7, three steps up are
    // 10.5, rounded to 11, where a half gap cut to 3 would give 9. Higher pitches get a smaller y,
    // and std::round treats both directions alike, so three steps down are 11 as well.
    return middle->y - static_cast<int>(std::round(gap * (object.GetPitch() - kMiddleLinePitch) * 0.5));
}

// A square of two line gaps around the object's point.
geom::Rect<int> KindRenderer::GetExtents(const IMusicObjectView&, const RenderInput& input) const
{
    return signplacement::GapsAround(input, 1, 1);
}

geom::Rect<int> KindRenderer::TextBox(const IMusicObjectView&, const RenderInput&) const { return {}; }

void KindRenderer::Draw(const IMusicObjectView&, const RenderInput&, platform::Dc&, geom::Point<int>,
                        const std::shared_ptr<IDisplayable>&, Tick) const
{}

} // namespace qs
