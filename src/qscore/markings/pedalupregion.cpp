#include "qscore/markings/pedalupregion.h"

#include "qscore/context/displayini.h"
#include "qscore/markings/regionstroke.h"

namespace qs {

PedalUpRegion::PedalUpRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                             const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::PedalUpRegion)
{}

int PedalUpRegion::GetClassNumber() const { return 308; }

std::string PedalUpRegion::GetTypeName() const { return "PedalUpRegion"; }

std::shared_ptr<IUndoable> PedalUpRegion::CloneForUndo() const { return std::make_shared<PedalUpRegion>(*this); }

// The pedal sign, then a line over it that ends in a downward hook.
void PedalUpRegion::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
                         Tick)
{
    const auto stroke = RegionStroke::Begin(
        dc, *this, displayObject, RegionStroke::PenWidth(RegionStroke::Settings(*this).pedalRegionLineThickness));
    if (!stroke) return;
    const int g = stroke->gap;
    const int y = point.y - g;
    int start = stroke->rect.left + g;
    if (stroke->IsFirstPart()) {
        stroke->Sign(SymbolIndex::ORN16, {stroke->rect.left + g, y + (3 * g) / 2});
        start = stroke->rect.left + 4 * g;
    }
    const int end = stroke->right;
    if (start < end) stroke->Line({start, y}, {end, y}, {end, y + (3 * g) / 2});
}

} // namespace qs
