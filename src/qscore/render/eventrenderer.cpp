#include "qscore/render/eventrenderer.h"

#include "common/logger.h"
#include "qscore/base/ieventdata.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/displayevent.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"

namespace qs {

namespace {

// "Display.MidiEvents" from this value up shows every event.
constexpr int kShowAllEvents = 128;

// Whether the display setting lets the device show the event: a general event
// shows alone where the setting names its status byte.
bool IsShownOn(const IMusicObjectView& object, const IEventData& event, const RenderInput& input,
               OutputDeviceType device)
{
    const auto& data = event.GetData();
    if (data.empty()) return true;
    if (device != OutputDeviceType::Screen) return false;
    const DisplayIni* display = input.View().GetDisplayIni();
    const int setting = display != nullptr ? display->midiEvents : -1;
    if (setting >= kShowAllEvents) return true;
    return object.GetObjectType() == ObjectType::Event && setting == data.front();
}

// The label and the sign are drawn at a fixed size in pixels, which at a
// small zoom reaches beyond the line gaps around the event's place.
geom::Rect<int> DrawnBox(const IMusicObjectView& object, const IEventData& event, const RenderInput& input)
{
    const geom::Rect<int> extents = placement::ExtentsOf(object, input);
    const auto dc = devicemeasure::MeasureDc(input);
    if (!dc) return extents;
    const geom::Rect<int> pixels = DisplayEvent::PixelReach(*dc, input.Context(), event.GetEventSymbol());
    return extents.Union(devicemeasure::PixelsToLogical(*dc, pixels));
}

} // namespace

DisplayObjects EventRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                          OutputDeviceType device) const
{
    const auto* event = object ? dynamic_cast<const IEventData*>(object.get()) : nullptr;
    if (event == nullptr || !IsShownOn(*object, *event, input, device)) return {};
    const auto x = placement::XPosOf(*object, input);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return {};
    }
    const auto y = placement::PosOf(*object, input, device);
    if (!y) {
        QS_LOG(error) << y.error().text;
        return {};
    }
    const Layout* layout = input.GetLayout();
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(object->GetTick()) : nullptr;
    const geom::Point<int> position{*x, *y};
    // The type names the kind of event, which chooses the part's class.
    return {DisplayObjectFactory::Create(position, DrawnBox(*object, *event, input).Offset(position.x, position.y),
                                         object, event->GetEventDisplayType(), ruler, -1, input.PainterOf(*this))};
}

std::expected<int, Error> EventRenderer::FindXPos(const IMusicObjectView& object, const RenderInput& input) const
{
    return signplacement::XForTick(input, object.GetTick(), RuleMarkType::AfterSigns);
}

std::expected<int, Error> EventRenderer::FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                 OutputDeviceType) const
{
    return signplacement::BelowRulerTop(input, object.GetTick());
}

geom::Rect<int> EventRenderer::GetExtents(const IMusicObjectView&, const RenderInput& input) const
{
    return signplacement::GapsAround(input, 2, 2);
}

bool EventRenderer::AnswersOnDrawnBox(const IDisplayable& part) const { return OwnerShown(part); }

} // namespace qs
