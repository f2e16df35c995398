/*
 * Shows a pad as two arrow parts on the screen while layout marks are switched on. Both parts
 * belong to the same object and differ in x and in display type, and drawing reads that type to
 * choose the arrow. Their places come from the ruler that holds the pad's tick, so the lines must
 * be laid out before the parts are made.
 */
#include "qscore/render/padrenderer.h"

#include "common/logger.h"
#include "common/objecttype.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/context/displayini.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"
#include "qscore/song/locksong.h"
#include "qswindows/pagesymbol.h"

namespace qs {

namespace {

bool ShowsLayoutMarks(const IQSContext& context, OutputDeviceType device)
{
    // Missing display settings count as marks switched off, and a device other than the screen
    // never shows them.
    const DisplayIni* display = context.ViewSettings().GetDisplayIni();
    return device == OutputDeviceType::Screen && display != nullptr && display->layoutMarks != 0;
}

} // namespace

DisplayObjects PadRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                        OutputDeviceType device) const
{
    if (!object || object->GetObjectType() != ObjectType::Pad) return {};
    const IQSContext& context = input.Context();
    if (!ShowsLayoutMarks(context, device)) return {};
    const Layout* layout = LayoutOf(context);
    const Tick tick = object->GetTick();
    // Without a layout, or with no ruler for the tick, the pad gets no parts.
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!ruler) return {};
    const int y = ruler->GetTopY() + context.PageGeometry().GetLineGap();
    const auto x0 = ruler->GetXPos(tick, RuleMarkType::AtTick);
    const auto x1 = ruler->GetXPos(tick, RuleMarkType::AfterSigns);
    // The two arrows are made together or not at all: one failed position drops both. If both
    // fail, only the first error is logged.
    if (!x0 || !x1) {
        QS_LOG(error) << (x0 ? x1.error().text : x0.error().text);
        return {};
    }
    // The box is measured around the origin and then shifted to each arrow's point, so both arrows
    // get a box of the same size.
    const geom::Rect<int> extents = placement::ExtentsOf(*object, input);
    return {DisplayObjectFactory::Create({*x0, y}, extents.Offset(*x0, y), object, DisplayObjectType::Pad, ruler, -1,
                                         input.PainterOf(*this)),
            DisplayObjectFactory::Create({*x1, y}, extents.Offset(*x1, y), object, DisplayObjectType::PadEnd, ruler, -1,
                                         input.PainterOf(*this))};
}

// The object is not looked at: for a given input, pads all have the same box.
geom::Rect<int> PadRenderer::GetExtents(const IMusicObjectView&, const RenderInput& input) const
{
    return signplacement::GapsAround(input, 2, 1);
}

void PadRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                       geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, Tick) const
{
    if (!LockSong(object.SongLink())) return;
    // Checked against the device drawn on, since parts are made for a device named by the caller
    // and Draw may be handed another.
    if (platform::OutputDeviceTypeOf(dc) != OutputDeviceType::Screen) return;
    const IQSContext* context = &input.Context();
    const int gap = context->PageGeometry().GetLineGap();
    // A call without a part draws the left arrow.
    const bool isPad = !part || part->GetType() == DisplayObjectType::Pad;
    const auto scope = markingdrawing::SignScope(dc, context, gap);
    if (isPad) {
        // With a gap of 10 and a point of (100, 50), the left arrow is drawn at (80, 60) and the
        // right one at (100, 60). The point already lies one gap below the ruler's top, so the
        // arrows are placed two gaps below it.
        win::DrawPageSymbol(dc, SymbolIndex::ARROWLEFT, {point.x - 2 * gap, point.y + gap});
    } else {
        win::DrawPageSymbol(dc, SymbolIndex::ARROWRIGHT, {point.x, point.y + gap});
    }
}

} // namespace qs
