/*
 * Adds a number to a region: it is saved, copied and edited along with the base values. DrawEnding
 * paints a bracket with that number, using a RegionStroke that tells it which part of the region
 * is being painted.
 */
#include "qscore/markings/numberedregion.h"

#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/regionstroke.h"

namespace qs {

NumberedRegion::NumberedRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                               const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch,
                               ObjectType objectType, int numberToShow)
    : RegionImpl(services, track, stave, tick, endTick, pitch, objectType),
      m_numberToShow(numberToShow)
{}

std::map<std::string, std::string> NumberedRegion::WriteJson() const
{
    auto properties = RegionImpl::WriteJson();
    // The base properties come first, and this key is then added to the same map as decimal text.
    properties["numberToShow"] = std::to_string(m_numberToShow);
    return properties;
}

void NumberedRegion::CopyFrom(const IPersistable& other)
{
    RegionImpl::CopyFrom(other);
    if (const auto* region = dynamic_cast<const NumberedRegion*>(&other)) {
        m_numberToShow = region->m_numberToShow;
    }
}

void NumberedRegion::SetNumberToShow(int numberToShow) { EditField(numberToShow, m_numberToShow); }

void NumberedRegion::LButtonDblClk(geom::Point<int>, DisplayObjectType part)
{
    // The result is ignored and nothing is refreshed here, since SetNumberToShow does its own
    // refresh.
    if (auto* frame = m_context->GetFrameWindow()) (void)frame->Edit(*this, part);
}

void NumberedRegion::EditProperties(geom::Point<int> point, DisplayObjectType part) { LButtonDblClk(point, part); }

void NumberedRegion::DrawEnding(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part,
                                int thickness, bool leftDrop, bool rightDrop) const
{
    const auto stroke = RegionStroke::Begin(dc, *this, part, RegionStroke::PenWidth(thickness));
    if (!stroke) return;
    const int g = stroke->gap;
    // The bracket reaches one gap either side of point.y: with y 100 and gap 8, the line is at 92
    // and the drops end at 108.
    const int bottom = point.y + g;
    const int top = bottom - 2 * g;
    const int left = stroke->left;
    const int right = stroke->right;
    // Only 1 to 4 have a sign. The sum relies on consecutive symbol values: 3 gives REGION1 + 2.
    if (stroke->IsFirstPart() && m_numberToShow >= 1 && m_numberToShow <= 4) {
        const auto glyph = static_cast<int>(SymbolIndex::REGION1) + m_numberToShow - 1;
        stroke->Sign(static_cast<SymbolIndex>(glyph), {left + g / 2, bottom});
    }
    // The number is painted before this test, so a part too narrow for a line still shows it.
    if (left >= right) return;
    // The drops belong to the outer ends, so a region split into several parts stays open where it
    // continues.
    if (stroke->IsFirstPart() && leftDrop) stroke->Line({left, bottom}, {left, top});
    stroke->Line({left, top}, {right, top});
    if (stroke->IsLastPart() && rightDrop) stroke->Line({right, top}, {right, bottom});
}

} // namespace qs
