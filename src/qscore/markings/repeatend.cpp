/*
 * Hands JumpImpl a tick and the RepeatEnd object type, with no track or stave, and copies itself
 * whole for undo.
 */
#include "qscore/markings/repeatend.h"

namespace qs {

RepeatEnd::RepeatEnd(const ScoreServices& services, Tick tick) : JumpImpl(services, tick, ObjectType::RepeatEnd) {}

int RepeatEnd::GetClassNumber() const { return 316; }

std::string RepeatEnd::GetTypeName() const { return "RepeatEnd"; }

std::shared_ptr<IUndoable> RepeatEnd::CloneForUndo() const { return std::make_shared<RepeatEnd>(*this); }

} // namespace qs
