/*
 * Builds a numbered ending under its own object type and class number 314; everything else comes
 * from NumberedRegion. Undo copies are made with the copy constructor, so the state held by the
 * base goes along.
 */
#include "qscore/markings/repeatcontinue.h"

namespace qs {

RepeatContinue::RepeatContinue(const ScoreServices& services, const std::weak_ptr<Track>& track,
                               const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch,
                               int numberToShow)
    : NumberedRegion(services, track, stave, tick, endTick, pitch, ObjectType::RepeatContinue, numberToShow)
{}

int RepeatContinue::GetClassNumber() const { return 314; }

std::string RepeatContinue::GetTypeName() const { return "RepeatContinue"; }

std::shared_ptr<IUndoable> RepeatContinue::CloneForUndo() const { return std::make_shared<RepeatContinue>(*this); }

} // namespace qs
