/*
 * Sets up the device context for one part of a region and offers the few drawing steps its shape
 * is made of. Begin is the only way to get a stroke: it checks song and part, selects the pen and
 * hands the scope holding it to the new object. Line and Sign then draw on that context, so they
 * rely on the stroke still being alive.
 */
#include "qscore/render/regionstroke.h"

#include <utility>

#include "platform/outputdevicetypeof.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"
#include "qscore/song/track.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/pagesymbol.h"

namespace qs {

namespace {

// A region without a track (a palette's prototype) is drawn in black.
Colour RegionColour(const platform::Dc& dc, const IMusicObjectView& region)
{
    const auto track = region.GetTrack();
    if (!track) return Colour{0};
    return Colour{static_cast<std::uint32_t>(track->GetColour(platform::OutputDeviceTypeOf(dc)))};
}

} // namespace

std::optional<RegionStroke> RegionStroke::Begin(platform::Dc& dc, const IMusicObjectView& region,
                                                const RenderInput& input, const std::shared_ptr<IDisplayable>& part,
                                                int penWidth)
{
    if (!part || !LockSong(region.GetSong())) return std::nullopt;
    const geom::Rect<int> rect = part->GetRect();
    // Only equal edges count as the end handle. A part whose right edge lies before its left one
    // passes, so a shape that cannot draw it must test for that itself.
    if (rect.right == rect.left) return std::nullopt;
    const Colour colour = RegionColour(dc, region);
    win::BaseDeviceContext scope(&dc);
    scope.SelectPen(win::SolidPen(penWidth, colour));
    // Moving the scope into the stroke keeps the pen selected after Begin returns; left here, it
    // would end with this function.
    return RegionStroke(dc, std::move(scope), &input.Context(), *part, colour);
}

// The limits are worked out from gap and rect, so those two must stay declared before left and
// right in the class. A rectangle from 100 to 400 with a gap of 24 gives 124 and 376; under two
// gaps of width the limits cross, and left exceeds right.
RegionStroke::RegionStroke(platform::Dc& dc, win::BaseDeviceContext scope, const IQSContext* context,
                           const IDisplayable& part, Colour colour)
    : dc(dc),
      context(context),
      gap(context->PageGeometry().GetLineGap()),
      rect(part.GetRect()),
      left(rect.left + gap),
      right(rect.right - gap),
      colour(colour),
      type(part.GetType()),
      m_scope(std::move(scope))
{}

int RegionStroke::PenWidth(int thickness) { return DisplaySettings::ThicknessToWidth(thickness); }

const DisplayIni& RegionStroke::Settings(const RenderInput& input) { return DisplaySettings::Of(&input.View()); }

bool RegionStroke::IsFirstPart() const
{
    return type == DisplayObjectType::Region || type == DisplayObjectType::RegionStart;
}

bool RegionStroke::IsLastPart() const
{
    return type == DisplayObjectType::Region || type == DisplayObjectType::RegionEnd;
}

void RegionStroke::Line(geom::Point<int> from, geom::Point<int> to) const
{
    dc.MoveTo(from);
    dc.LineTo(to);
}

void RegionStroke::Line(geom::Point<int> from, geom::Point<int> via, geom::Point<int> to) const
{
    dc.MoveTo(from);
    dc.LineTo(via);
    dc.LineTo(to);
}

void RegionStroke::Sign(SymbolIndex symbol, geom::Point<int> at) const
{
    // Needs a name: an unnamed scope would end with its own statement, before the sign is drawn.
    const auto scope = markingdrawing::SignScope(dc, context, gap);
    win::DrawPageSymbol(dc, symbol, at);
}

} // namespace qs
