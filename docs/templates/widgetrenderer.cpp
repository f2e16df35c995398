// Template of a render entry's source: copy to src/qscore/render/<kind>renderer.cpp.

#include "qscore/render/widgetrenderer.h"

#include "common/displayobjecttype.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/objects/widget.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/markingparts.h"
#include "qscore/render/renderinput.h"
#include "qswindows/pagesymbol.h"

namespace qs {

// One plain part at the object's position on the line that holds its tick,
// painted by this renderer with the input; none (and a trace) where the object
// has no place.
DisplayObjects WidgetRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                           OutputDeviceType device) const
{
    return markingparts::SinglePart(*object, input, object->FindXPos(), object->FindPos(device), Widget::kDisplayType,
                                    __FILE__, __LINE__, input.PainterOf(*this));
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
