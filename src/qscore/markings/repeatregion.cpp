/*
 * Differs from its base NumberedRegion in the object type passed up, the class number 315 and the
 * type name. CloneForUndo copy-constructs the object, so a field added later is carried without a
 * change there.
 */
#include "qscore/markings/repeatregion.h"

namespace qs {

RepeatRegion::RepeatRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                           const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch,
                           int numberToShow)
    : NumberedRegion(services, track, stave, tick, endTick, pitch, ObjectType::RepeatRegion, numberToShow)
{}

int RepeatRegion::GetClassNumber() const { return 315; }

std::string RepeatRegion::GetTypeName() const { return "RepeatRegion"; }

std::shared_ptr<IUndoable> RepeatRegion::CloneForUndo() const { return std::make_shared<RepeatRegion>(*this); }

} // namespace qs
