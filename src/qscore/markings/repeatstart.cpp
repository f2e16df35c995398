/*
 * Gives JumpImpl its tick and the RepeatStart object type; class number, type name and undo copy
 * are all it adds.
 */
#include "qscore/markings/repeatstart.h"

namespace qs {

RepeatStart::RepeatStart(const ScoreServices& services, Tick tick) : JumpImpl(services, tick, ObjectType::RepeatStart)
{}

int RepeatStart::GetClassNumber() const { return 313; }

std::string RepeatStart::GetTypeName() const { return "RepeatStart"; }

std::shared_ptr<IUndoable> RepeatStart::CloneForUndo() const { return std::make_shared<RepeatStart>(*this); }

} // namespace qs
