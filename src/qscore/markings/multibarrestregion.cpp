/*
 * Supplies the identity of a multi-bar rest, its object type, class number and type name, while
 * NumberedRegion keeps the number.
 */
#include "qscore/markings/multibarrestregion.h"

namespace qs {

MultiBarRestRegion::MultiBarRestRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                                       const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch,
                                       int numberToShow)
    : NumberedRegion(services, track, stave, tick, endTick, pitch, ObjectType::MultiBarRestRegion, numberToShow)
{}

int MultiBarRestRegion::GetClassNumber() const { return 294; }

std::string MultiBarRestRegion::GetTypeName() const { return "MultiBarRestRegion"; }

std::shared_ptr<IUndoable> MultiBarRestRegion::CloneForUndo() const
{
    // The copy constructor carries the number and the base values along, so a new copyable field
    // needs no change here.
    return std::make_shared<MultiBarRestRegion>(*this);
}

} // namespace qs
