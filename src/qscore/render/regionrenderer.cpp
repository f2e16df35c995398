/*
 * Turns a region, a mark with a start tick and an end tick, into parts laid out on the lines of
 * the current page. A region within one line gives a wide part and a small handle at its end; one
 * that crosses lines gives a start part and, if the end is on this page, an end part. Painting
 * goes through m_shape, and the optional m_sign only widens the box on which the start answers. A
 * position that cannot be worked out is logged and the region gets no parts at all.
 */
#include "qscore/render/regionrenderer.h"

#include <optional>

#include "common/logger.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/iregionview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/hitparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/songmarkplacement.h"

namespace qs {

namespace {

// Turns an error into an empty optional after logging it, so that callers can simply give up on
// the missing value.
std::optional<int> Logged(const std::expected<int, Error>& value)
{
    if (!value) {
        QS_LOG(error) << value.error().text;
        return std::nullopt;
    }
    return *value;
}

} // namespace

DisplayObjects RegionRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                           OutputDeviceType device) const
{
    const auto* region = dynamic_cast<const IRegionView*>(object.get());
    if (region == nullptr) return {};
    // The x is only tested here, to learn whether the start has a place on the page; the x the
    // parts use is worked out below from the line.
    if (!Logged(placement::XPosOf(*object, input))) return {};
    const auto y = Logged(placement::PosOf(*object, input, device));
    if (!y) return {};
    const IQSContext* context = &input.Context();
    const Layout* layout = LayoutOf(*context);
    const Tick tick = object->GetTick();
    const Tick endTick = region->GetRegionEndTick();
    // The start has its place, so a line of this page holds it.
    const auto first = layout->GetRulerForTick(tick);
    // Null when no line of this page holds the end tick; the end values below then stay empty.
    const auto last = layout->GetRulerForTick(endTick);
    if (!first) return {};
    const int gap = context->PageGeometry().GetLineGap();
    const int pageRight = PageRightEdge(context->PageGeometry().GetPageSize());

    const auto startX = Logged(songmarkplacement::BarOrAfterSignsX(*first, tick));
    if (!startX) return {};
    std::optional<int> endX;
    std::optional<int> endY;
    std::optional<int> endLineX;
    if (last) {
        const Tick lineEnd = last->GetEndTick();
        // An end on the line's last tick or the one before it runs to the page's right edge
        // instead of to a bar. With a line ending at tick 1920, both 1919 and 1920 give pageRight.
        endX = endTick == lineEnd || endTick == lineEnd - 1
                   ? std::optional<int>(pageRight)
                   : Logged(songmarkplacement::BarOrAfterSignsX(*last, endTick));
        // The end part stands at the same height on the stave as the start,
        // counted in the treble clef as the start is.
        const auto endPoint = layout->CalcPosition(device, endTick, object->GetPitch(), object->GetStave(), false);
        if (!endPoint) QS_LOG(error) << endPoint.error().text;
        endY = endPoint ? std::optional<int>(endPoint->y) : std::nullopt;
        endLineX = Logged(last->GetXPos(last->GetStartTick(), RuleMarkType::AfterSigns));
        // A failure at the end drops the start part too, so a region is never shown half-built.
        if (!endX || !endY || !endLineX) return {};
    }

    // Both ends are drawn in by a quarter gap, in whole pixels: with a gap of 8, a start at 100
    // and an end at 300 become 102 and 298.
    const int left = *startX + gap / 4;
    // Without an end line this value means nothing, and the branches below that read it are not
    // reached.
    const int right = endX.value_or(0) - gap / 4;
    const auto make = [&](geom::Point<int> at, geom::Rect<int> box, DisplayObjectType type,
                          const std::shared_ptr<Ruler>& line) {
        return DisplayObjectFactory::Create(at, box, object, type, line, -1, input.PainterOf(*this));
    };
    DisplayObjects parts;
    // Equal here means the same line object and, as first is not null, also that the end was
    // found.
    if (first == last) {
        // The box reaches one gap past either end and two gaps above and below: with a gap of 8,
        // left 102, right 298 and y 50 it is (94, 34, 306, 66).
        parts.push_back(
            make({left, *y}, {left - gap, *y - 2 * gap, right + gap, *y + 2 * gap}, DisplayObjectType::Region, first));
        // A box without width or height, marking just the end point.
        parts.push_back(make({right, *y}, {right, *y, right, *y}, DisplayObjectType::RegionTo, last));
        return parts;
    }
    // The start part runs on past the right edge of the page. Lines lying wholly between the start
    // line and the end line get no part of their own.
    parts.push_back(make({left, *y}, {left - gap, *y - 2 * gap, pageRight + gap, *y + 2 * gap},
                         DisplayObjectType::RegionStart, first));
    // The end is drawn only on its own line: an end on a later page has no
    // line here and shows nothing.
    if (last) {
        // The end part begins one gap before the place after the signs of its own line, not at the
        // start's x.
        parts.push_back(make({right, *endY}, {*endLineX - gap, *endY - 2 * gap, right + gap, *endY + 2 * gap},
                             DisplayObjectType::RegionEnd, last));
    }
    return parts;
}

void RegionRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                          geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, Tick) const
{
    if (dynamic_cast<const IRegionView*>(&object) != nullptr) m_shape(object, input, dc, point, part);
}

std::expected<int, Error> RegionRenderer::FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                  OutputDeviceType device) const
{
    const Layout* layout = input.GetLayout();
    // A missing layout is reported as an error, which makes CreateParts log it and return no
    // parts.
    if (layout == nullptr) return ErrorResult("expected ruler, but got nullptr");
    const auto point = layout->CalcPosition(device, object.GetTick(), object.GetPitch(), object.GetStave(), false);
    if (!point) return std::unexpected(point.error());
    return point->y;
}

// Empty because CreateParts works out each part's box itself.
geom::Rect<int> RegionRenderer::GetExtents(const IMusicObjectView&, const RenderInput&) const { return {0, 0, 0, 0}; }

geom::Rect<int> RegionRenderer::DrawnBoxOf(const IDisplayable& part, const geom::Rect<int>& box,
                                           const RenderInput& input) const
{
    // Only the two part types that hold the region's start carry the sign; the others keep their
    // box as it is, as does a renderer without a sign.
    const DisplayObjectType type = part.GetType();
    if (m_sign == nullptr || (type != DisplayObjectType::Region && type != DisplayObjectType::RegionStart)) return box;
    // The sign stands a gap into the box and about a gap below the anchor.
    const int gap = input.Geometry().GetLineGap();
    // CreateParts sets the box's left edge one gap before the start, so adding the gap leads back
    // to the start's x.
    const geom::Point<int> at{box.left + gap, part.GetPosition().y + gap};
    // The box is put in order before the union, since a region whose right end falls left of its
    // start would give swapped edges. The sign's reach gets a margin of one gap on each side.
    return box.Normalized().Union(devicemeasure::SignReach(input, m_sign(input.Context()), at).Inflated(gap, gap));
}

std::vector<RuleMarkType> RegionRenderer::HitParts() const { return hitparts::DivisionPlaces(); }

} // namespace qs
