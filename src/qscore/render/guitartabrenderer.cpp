#include "qscore/render/guitartabrenderer.h"

#include <string>

#include "common/trace.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/markings/guitartab.h"
#include "qscore/render/displayguitartab.h"

namespace qs {

DisplayObjects GuitarTabRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object,
                                              OutputDeviceType device) const
{
    const auto& chord = static_cast<const GuitarTab&>(*object);
    const auto x = chord.FindXPos();
    const auto y = chord.FindPos(device);
    if (!x || !y) {
        debug::Trace("qscore/guitartab", "CreateDisplayObjects",
                     std::string(x ? "" : "x is not valid") + (y ? "" : "y is not valid"), __LINE__);
        return {};
    }
    const Layout* layout = LayoutOf(*chord.GetContext());
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(chord.GetTick()) : nullptr;
    const geom::Point<int> at{*x, *y};
    return {std::make_shared<DisplayGuitarTab>(at, chord.GetExtents().Offset(*x, *y), object,
                                               DisplayObjectType::GuitarTab, ruler, -1),
            std::make_shared<DisplayGuitarTab>(at, chord.GetNameRect().Offset(*x, *y), object,
                                               DisplayObjectType::GuitarTabName, ruler, -1)};
}

std::shared_ptr<IDisplayable>
GuitarTabRenderer::CreateDraggingPart(const std::shared_ptr<MusicObjectImpl>& object) const
{
    return std::make_shared<DisplayGuitarTab>(geom::Point<int>{0, 0}, geom::Rect<int>{0, 0, 0, 0}, object,
                                              object->GetDisplayObjectType(), nullptr, -1);
}

} // namespace qs
