/*
 * Gives RegionImpl the object type, class number, type name and undo copy that mark a region as a
 * high octave one.
 */
#include "qscore/markings/highoctaveregion.h"

namespace qs {

HighOctaveRegion::HighOctaveRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                                   const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::HighOctaveRegion)
{}

int HighOctaveRegion::GetClassNumber() const { return 284; }

std::string HighOctaveRegion::GetTypeName() const { return "HighOctaveRegion"; }

// Copies the whole object under its own type, so the undo copy stays a HighOctaveRegion.
std::shared_ptr<IUndoable> HighOctaveRegion::CloneForUndo() const { return std::make_shared<HighOctaveRegion>(*this); }

} // namespace qs
