#include "qscore/render/eventrenderer.h"

#include "common/logger.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/eventimpl.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"

namespace qs {

DisplayObjects EventRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                          OutputDeviceType device) const
{
    const auto event = std::dynamic_pointer_cast<EventImpl>(object);
    if (!event || !event->IsShownOn(device)) return {};
    const auto x = placement::XPosOf(*event, input);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return {};
    }
    const auto y = placement::PosOf(*event, input, device);
    if (!y) {
        QS_LOG(error) << y.error().text;
        return {};
    }
    const Layout* layout = input.GetLayout();
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(event->GetTick()) : nullptr;
    const geom::Point<int> position{*x, *y};
    // The type names the kind of event, which chooses the part's class.
    return {DisplayObjectFactory::Create(position, placement::ExtentsOf(*event, input).Offset(position.x, position.y),
                                         object, event->GetEventDisplayType(), ruler, -1, input.PainterOf(*this))};
}

} // namespace qs
