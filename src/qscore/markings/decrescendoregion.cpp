/*
 * Gives the decrescendo its own object type, class number and name, which set it apart from the
 * crescendo, and clones itself whole for undo; RegionImpl receives its place and extent.
 */
#include "qscore/markings/decrescendoregion.h"

namespace qs {

DecrescendoRegion::DecrescendoRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                                     const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::DecrescendoRegion)
{}

int DecrescendoRegion::GetClassNumber() const { return 273; }

std::string DecrescendoRegion::GetTypeName() const { return "DecrescendoRegion"; }

std::shared_ptr<IUndoable> DecrescendoRegion::CloneForUndo() const
{
    return std::make_shared<DecrescendoRegion>(*this);
}

} // namespace qs
