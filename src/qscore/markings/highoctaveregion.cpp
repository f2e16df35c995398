#include "qscore/markings/highoctaveregion.h"

#include "qscore/context/displayini.h"
#include "qscore/markings/octaveline.h"
#include "qscore/markings/regionstroke.h"

namespace qs {

HighOctaveRegion::HighOctaveRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                                   const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::HighOctaveRegion)
{}

int HighOctaveRegion::GetClassNumber() const { return 284; }

std::string HighOctaveRegion::GetTypeName() const { return "HighOctaveRegion"; }

std::shared_ptr<IUndoable> HighOctaveRegion::CloneForUndo() const { return std::make_shared<HighOctaveRegion>(*this); }

// The octave sign, then a dashed line over the anchor that ends in a downward hook.
void HighOctaveRegion::Draw(platform::Dc& dc, geom::Point<int> point,
                            const std::shared_ptr<IDisplayable>& displayObject, Tick)
{
    const int width = RegionStroke::PenWidth(RegionStroke::Settings(*this).octaveRegionLineThickness);
    const auto stroke = RegionStroke::Begin(dc, *this, displayObject, width);
    if (!stroke) return;
    const int g = stroke->gap;
    const int start = octaveline::DrawOctaveSign(*stroke, {stroke->rect.left + g, point.y + g});
    octaveline::DrawOctaveLine(*stroke, start, point.y - g, width, (3 * g) / 2);
}

} // namespace qs
