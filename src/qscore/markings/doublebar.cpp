/*
 * Gives the double bar its type, class number and name, counts it as a stave attribute, and leaves
 * the rest to JumpImpl.
 */
#include "qscore/markings/doublebar.h"

namespace qs {

DoubleBar::DoubleBar(const ScoreServices& services, Tick tick) : JumpImpl(services, tick, ObjectType::DoubleBar) {}

int DoubleBar::GetClassNumber() const { return 276; }

std::string DoubleBar::GetTypeName() const { return "DoubleBar"; }

std::shared_ptr<IUndoable> DoubleBar::CloneForUndo() const { return std::make_shared<DoubleBar>(*this); }

bool DoubleBar::IsStaveAttribute() const { return true; }

} // namespace qs
