#include "qscore/markings/lowoctaveregion.h"

#include "qscore/context/displayini.h"
#include "qscore/markings/octaveline.h"
#include "qscore/markings/regionstroke.h"

namespace qs {

LowOctaveRegion::LowOctaveRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                                 const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::LowOctaveRegion)
{}

int LowOctaveRegion::GetClassNumber() const { return 289; }

std::string LowOctaveRegion::GetTypeName() const { return "LowOctaveRegion"; }

std::shared_ptr<IUndoable> LowOctaveRegion::CloneForUndo() const { return std::make_shared<LowOctaveRegion>(*this); }

// The octave sign, then a dashed line under the anchor that ends in an upward hook.
void LowOctaveRegion::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
                           Tick)
{
    const int width = RegionStroke::PenWidth(RegionStroke::Settings(*this).octaveRegionLineThickness);
    const auto stroke = RegionStroke::Begin(dc, *this, displayObject, width);
    if (!stroke) return;
    const int g = stroke->gap;
    const int y = point.y + g;
    const int start = octaveline::DrawOctaveSign(*stroke, {stroke->rect.left + g, y});
    octaveline::DrawOctaveLine(*stroke, start, y, width, -(3 * g) / 2);
}

} // namespace qs
