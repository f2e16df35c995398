/*
 * Shows the custom space mark on the screen. CreateParts decides whether there is a part at all
 * and leaves its place to songmarkplacement::MarkPart, GetExtents gives the box around that place,
 * and Draw paints the sign.
 */
#include "qscore/render/scaleregionrenderer.h"

#include "platform/outputdevicetypeof.h"
#include "qscore/context/displayini.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/songmarkplacement.h"
#include "qscore/song/locksong.h"
#include "qswindows/pagesymbol.h"

namespace qs {

DisplayObjects ScaleRegionRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object,
                                                const RenderInput& input, OutputDeviceType device) const
{
    const IQSContext* context = &input.Context();
    const DisplayIni* display = context->ViewSettings().GetDisplayIni();
    // Without display settings, the value of a default DisplayIni decides.
    const int layoutMarks = display != nullptr ? display->layoutMarks : DisplayIni{}.layoutMarks;
    if (layoutMarks == 0 || device != OutputDeviceType::Screen) return {};
    return songmarkplacement::MarkPart(object, input, DisplayObjectType::Space, input.PainterOf(*this));
}

geom::Rect<int> ScaleRegionRenderer::GetExtents(const IMusicObjectView&, const RenderInput& input) const
{
    const int gap = input.Geometry().GetLineGap();
    // Integer division drops the fraction: a gap of 7 gives -3, and the box runs from -3 to 25,
    // still four gaps wide.
    const int left = gap / -2;
    return {left, -gap, left + 4 * gap, gap};
}

void ScaleRegionRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                               geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick) const
{
    if (!LockSong(object.GetSong())) return;
    // Asks the device drawn on, not the one the part was made for.
    if (platform::OutputDeviceTypeOf(dc) != OutputDeviceType::Screen) return;
    const IQSContext* context = &input.Context();
    const int gap = context->PageGeometry().GetLineGap();
    // Named so that it lasts until the sign is drawn.
    const auto scope = markingdrawing::SignScope(dc, context, gap);
    win::DrawPageSymbol(dc, SymbolIndex::CUSTOMSPACE, {point.x, point.y + gap});
}

} // namespace qs
