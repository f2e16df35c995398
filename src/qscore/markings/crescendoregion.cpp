/*
 * Gives the crescendo its object type, class number and name and an undo copy of its own class;
 * its track, stave, tick range and pitch are passed to RegionImpl.
 */
#include "qscore/markings/crescendoregion.h"

namespace qs {

CrescendoRegion::CrescendoRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                                 const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::CrescendoRegion)
{}

int CrescendoRegion::GetClassNumber() const { return 272; }

std::string CrescendoRegion::GetTypeName() const { return "CrescendoRegion"; }

std::shared_ptr<IUndoable> CrescendoRegion::CloneForUndo() const { return std::make_shared<CrescendoRegion>(*this); }

} // namespace qs
