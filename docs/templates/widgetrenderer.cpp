// Template of a render entry's source: copy to src/qscore/render/<kind>renderer.cpp.

#include "qscore/render/widgetrenderer.h"

#include "common/displayobjecttype.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/objects/widget.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/markingparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"
#include "qswindows/pagesymbol.h"

namespace qs {

// One plain part at the object's position on the line that holds its tick,
// painted by this renderer with the input; none (and a trace) where the object
// has no place.
DisplayObjects WidgetRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                           OutputDeviceType device) const
{
    return markingparts::SinglePart(*object, input, placement::XPosOf(*object, input),
                                    placement::PosOf(*object, input, device), Widget::kDisplayType, __FILE__, __LINE__,
                                    input.PainterOf(*this));
}

// The x of the tick on its line, between the line's marks.
std::expected<int, Error> WidgetRenderer::FindXPos(const MusicObjectImpl& object, const RenderInput& input) const
{
    return signplacement::XForTick(input, object.GetTick(), object.GetRuleMarkType());
}

// One line gap below the top of its line (signplacement holds the signs'
// other rules: a stave's middle line, a box of line gaps).
std::expected<int, Error> WidgetRenderer::FindPos(const MusicObjectImpl& object, const RenderInput& input,
                                                  OutputDeviceType) const
{
    return signplacement::BelowRulerTop(input, object.GetTick());
}

// The box the part covers around its position, in page units.
geom::Rect<int> WidgetRenderer::GetExtents(const MusicObjectImpl&, const RenderInput& input) const
{
    return signplacement::GapsAround(input, 1, 1);
}

// Read the object through its getters only and the page through the input,
// never through the object's context; the part's type says which part to
// paint when the kind has several.
void WidgetRenderer::Draw(MusicObjectImpl& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                          const std::shared_ptr<IDisplayable>&, Tick) const
{
    const auto* widget = dynamic_cast<const Widget*>(&object);
    if (widget == nullptr || widget->GetSize() <= 0) return;
    const auto scope = markingdrawing::SignScope(dc, &input.Context(), input.Geometry().GetLineGap());
    win::DrawPageSymbol(dc, SymbolIndex::TEMPO, point);
}

} // namespace qs
