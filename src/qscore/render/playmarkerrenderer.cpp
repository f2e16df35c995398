/*
 * Makes the single part of a play marker and later paints its sign when that part is drawn. The
 * part is made without looking at the output device; the device is checked at painting time, from
 * the drawing context itself.
 */
#include "qscore/render/playmarkerrenderer.h"

#include "platform/outputdevicetypeof.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/iplaymarkerview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"
#include "qscore/render/songmarkplacement.h"
#include "qswindows/pagesymbol.h"

namespace qs {

DisplayObjects PlayMarkerRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object,
                                               const RenderInput& input, OutputDeviceType) const
{
    return songmarkplacement::MarkPart(object, input, DisplayObjectType::PlayMarker, input.PainterOf(*this));
}

geom::Rect<int> PlayMarkerRenderer::GetExtents(const IMusicObjectView&, const RenderInput& input) const
{
    // The box is the same for each marker, as it is worked out from the input alone.
    return signplacement::GapsAround(input, 3, 3);
}

void PlayMarkerRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                              geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick) const
{
    if (platform::OutputDeviceTypeOf(dc) != OutputDeviceType::Screen) return;
    // The render table hands this renderer play markers only.
    const auto& marker = dynamic_cast<const IPlayMarkerView&>(object);
    const IQSContext* context = &input.Context();
    const int gap = context->PageGeometry().GetLineGap();
    // Kept in a named local so that it lasts until the sign is drawn; a temporary would be gone at
    // the end of this statement.
    const auto scope = markingdrawing::SignScope(dc, context, gap);
    // The sign is shifted one line gap left and down from the part's point: with a gap of 8, a
    // point at (100, 50) puts it at (92, 58).
    win::DrawPageSymbol(dc, marker.GetCharCode(), {point.x - gap, point.y + gap});
}

bool PlayMarkerRenderer::AnswersOnDrawnBox(const IDisplayable& part) const { return OwnerShown(part); }

} // namespace qs
