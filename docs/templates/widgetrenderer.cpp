// Template of a render entry's source: copy to src/qscore/render/<kind>renderer.cpp.

#include "qscore/render/widgetrenderer.h"

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/widget.h"
#include "qswindows/pagesymbol.h"

namespace qs {

// One plain part at the object's position, painted by this renderer. A
// marking makes it with markingparts::SinglePart(..., this) instead.
DisplayObjects WidgetRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object,
                                           OutputDeviceType device) const
{
    const auto x = object->FindXPos();
    const auto y = object->FindPos(device);
    const Layout* layout = object->GetContext()->PageGeometry().GetLayout();
    if (!x || !y || layout == nullptr) return {};
    const geom::Point<int> position{*x, *y};
    return {DisplayObjectFactory::Create(position, object->GetExtents().Offset(position.x, position.y), object,
                                         object->GetDisplayObjectType(), layout->GetRulerForTick(object->GetTick()), -1,
                                         this)};
}

// Read the object through its getters only; the part's type says which part
// to paint when the kind has several.
void WidgetRenderer::Draw(MusicObjectImpl& object, platform::Dc& dc, geom::Point<int> point,
                          const std::shared_ptr<IDisplayable>&, Tick) const
{
    const auto* widget = dynamic_cast<const Widget*>(&object);
    if (widget == nullptr || widget->GetSize() <= 0) return;
    win::DrawPageSymbol(dc, SymbolIndex::TEMPO, point);
}

} // namespace qs
