#include "qscore/markings/pedalregion.h"

#include "qscore/context/displayini.h"
#include "qscore/markings/regionstroke.h"

namespace qs {

PedalRegion::PedalRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                         const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::PedalRegion)
{}

int PedalRegion::GetClassNumber() const { return 307; }

std::string PedalRegion::GetTypeName() const { return "PedalRegion"; }

std::shared_ptr<IUndoable> PedalRegion::CloneForUndo() const { return std::make_shared<PedalRegion>(*this); }

// The pedal sign, then a line under it that ends in an upward hook.
void PedalRegion::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
                       Tick)
{
    const auto stroke = RegionStroke::Begin(
        dc, *this, displayObject, RegionStroke::PenWidth(RegionStroke::Settings(*this).pedalRegionLineThickness));
    if (!stroke) return;
    const int g = stroke->gap;
    const int y = point.y + g;
    int start = stroke->rect.left + g;
    if (stroke->IsFirstPart()) {
        stroke->Sign(SymbolIndex::ORN16, {stroke->rect.left + g, y});
        start = stroke->rect.left + 4 * g;
    }
    const int end = stroke->right;
    if (start < end) stroke->Line({start, y}, {end, y}, {end, y - (3 * g) / 2});
}

} // namespace qs
