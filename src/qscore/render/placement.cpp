/*
 * Answers where an object stands and what it snaps to by finding the renderer of its kind in the
 * render table and forwarding the question to it. Each function goes through the same lookup,
 * which falls back to a plain renderer, so none of them has to handle a kind without an entry.
 */
#include "qscore/render/placement.h"

#include "qscore/render/kindrenderer.h"
#include "qscore/render/plainrenderer.h"
#include "qscore/render/rendertable.h"

namespace qs::placement {

namespace {

const KindRenderer& KindOf(const IMusicObjectView& object)
{
    // Static because a reference to it is returned and must stay valid after the call.
    static const PlainRenderer plain;
    const KindRenderer* renderer = RenderTable::Get().Find(object);
    return renderer != nullptr ? *renderer : plain;
}

} // namespace

std::vector<RuleMarkType> HitPartsOf(const IMusicObjectView& object) { return KindOf(object).HitParts(); }

std::expected<int, Error> XPosOf(const IMusicObjectView& object, const RenderInput& input)
{
    return KindOf(object).FindXPos(object, input);
}

std::expected<int, Error> PosOf(const IMusicObjectView& object, const RenderInput& input, OutputDeviceType device)
{
    return KindOf(object).FindPos(object, input, device);
}

geom::Rect<int> ExtentsOf(const IMusicObjectView& object, const RenderInput& input)
{
    return KindOf(object).GetExtents(object, input);
}

geom::Rect<int> TextBoxOf(const IMusicObjectView& object, const RenderInput& input)
{
    return KindOf(object).TextBox(object, input);
}

} // namespace qs::placement
