#include "qscore/render/eventrenderer.h"

#include "common/logger.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/eventimpl.h"
#include "qscore/render/displaychannelpressure.h"
#include "qscore/render/displaypitchwheel.h"
#include "qscore/render/displaysysex.h"

namespace qs {

std::shared_ptr<IDisplayable> EventRenderer::MakePart(geom::Point<int> position, geom::Rect<int> rect,
                                                      const std::shared_ptr<MusicObjectImpl>& owner,
                                                      DisplayObjectType type, const std::shared_ptr<Ruler>& ruler)
{
    switch (type) {
    case DisplayObjectType::ChannelPressure:
        return std::make_shared<DisplayChannelPressure>(position, rect, owner, type, ruler, -1);
    case DisplayObjectType::PitchWheel:
        return std::make_shared<DisplayPitchWheel>(position, rect, owner, type, ruler, -1);
    case DisplayObjectType::SysEx:
        return std::make_shared<DisplaySysEx>(position, rect, owner, type, ruler, -1);
    default:
        return std::make_shared<DisplayEvent>(position, rect, owner, type, ruler, -1);
    }
}

DisplayObjects EventRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object, OutputDeviceType device) const
{
    const auto event = std::dynamic_pointer_cast<EventImpl>(object);
    if (!event || !event->IsShownOn(device)) return {};
    const auto x = event->FindXPos();
    if (!x) {
        QS_LOG(error) << x.error().text;
        return {};
    }
    const auto y = event->FindPos(device);
    if (!y) {
        QS_LOG(error) << y.error().text;
        return {};
    }
    const Layout* layout = LayoutOf(*event->GetContext());
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(event->GetTick()) : nullptr;
    const geom::Point<int> position{*x, *y};
    return {MakePart(position, event->GetExtents().Offset(position.x, position.y), object, event->GetEventDisplayType(),
                     ruler)};
}

} // namespace qs
