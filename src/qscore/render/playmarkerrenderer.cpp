#include "qscore/render/playmarkerrenderer.h"

#include "common/logger.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/playmarker.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/songmarkplacement.h"
#include "qswindows/pagesymbol.h"

namespace qs {

DisplayObjects PlayMarkerRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object, OutputDeviceType) const
{
    const IQSContext* context = object->GetContext();
    const Tick tick = object->GetTick();
    const Layout* layout = LayoutOf(*context);
    const auto line = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!line) return {};
    const auto x = songmarkplacement::BarOrAfterSignsX(*line, tick);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return {};
    }
    const geom::Point<int> anchor{*x, layout->GetRulerTopForTick(tick) + context->PageGeometry().GetLineGap()};
    return {DisplayObjectFactory::Create(anchor, object->GetExtents().Offset(anchor.x, anchor.y), object,
                                         DisplayObjectType::PlayMarker, line, -1, this)};
}

void PlayMarkerRenderer::Draw(MusicObjectImpl& object, platform::Dc& dc, geom::Point<int> point,
                              const std::shared_ptr<IDisplayable>&, Tick) const
{
    if (platform::OutputDeviceTypeOf(dc) != OutputDeviceType::Screen) return;
    const auto& marker = static_cast<const PlayMarker&>(object);
    const IQSContext* context = marker.GetContext();
    const int gap = context->PageGeometry().GetLineGap();
    const auto scope = markingdrawing::SignScope(dc, context, gap);
    win::DrawPageSymbol(dc, marker.GetCharCode(), {point.x - gap, point.y + gap});
}

} // namespace qs
