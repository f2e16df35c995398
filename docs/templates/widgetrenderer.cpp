// Template of a render entry's source: copy to src/qscore/render/<kind>renderer.cpp.

#include "qscore/render/widgetrenderer.h"

#include "common/displayobjecttype.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/widget.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/markingparts.h"
#include "qswindows/pagesymbol.h"

namespace qs {

// One plain part at the object's position on the line that holds its tick,
// painted by this renderer; none (and a trace) where the object has no place.
DisplayObjects WidgetRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object,
                                           OutputDeviceType device) const
{
    return markingparts::SinglePart(*object, object->FindXPos(), object->FindPos(device), Widget::kDisplayType,
                                    __FILE__, __LINE__, this);
}

// Read the object through its getters only; the part's type says which part
// to paint when the kind has several.
void WidgetRenderer::Draw(MusicObjectImpl& object, platform::Dc& dc, geom::Point<int> point,
                          const std::shared_ptr<IDisplayable>&, Tick) const
{
    const auto* widget = dynamic_cast<const Widget*>(&object);
    if (widget == nullptr || widget->GetSize() <= 0) return;
    const IQSContext* context = object.GetContext();
    const auto scope = markingdrawing::SignScope(dc, context, context->PageGeometry().GetLineGap());
    win::DrawPageSymbol(dc, SymbolIndex::TEMPO, point);
}

} // namespace qs
