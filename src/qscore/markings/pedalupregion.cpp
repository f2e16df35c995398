/*
 * Gives RegionImpl the identity of the pedal-up marking, while ticks, undo saving and display
 * parts are handled by the base class.
 */
#include "qscore/markings/pedalupregion.h"

namespace qs {

PedalUpRegion::PedalUpRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                             const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::PedalUpRegion)
{}

int PedalUpRegion::GetClassNumber() const { return 308; }

std::string PedalUpRegion::GetTypeName() const { return "PedalUpRegion"; }

// Copied as its own class, since RegionImpl compares typeid before it takes a state back.
std::shared_ptr<IUndoable> PedalUpRegion::CloneForUndo() const { return std::make_shared<PedalUpRegion>(*this); }

} // namespace qs
