/*
 * Gives a region its own object type, class number and type name, and leaves the rest to
 * RegionImpl.
 */
#include "qscore/markings/lowoctaveregion.h"

namespace qs {

LowOctaveRegion::LowOctaveRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                                 const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::LowOctaveRegion)
{}

int LowOctaveRegion::GetClassNumber() const { return 289; }

std::string LowOctaveRegion::GetTypeName() const { return "LowOctaveRegion"; }

// Copying as the concrete class lets the undo copy keep these answers.
std::shared_ptr<IUndoable> LowOctaveRegion::CloneForUndo() const { return std::make_shared<LowOctaveRegion>(*this); }

} // namespace qs
