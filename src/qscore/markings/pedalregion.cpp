/*
 * Gives RegionImpl the pedal-down identity, while moving, resizing and display parts stay with the
 * base class.
 */
#include "qscore/markings/pedalregion.h"

namespace qs {

PedalRegion::PedalRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                         const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::PedalRegion)
{}

int PedalRegion::GetClassNumber() const { return 307; }

std::string PedalRegion::GetTypeName() const { return "PedalRegion"; }

// The copy has this exact class, because RegionImpl restores undo data from no other.
std::shared_ptr<IUndoable> PedalRegion::CloneForUndo() const { return std::make_shared<PedalRegion>(*this); }

} // namespace qs
