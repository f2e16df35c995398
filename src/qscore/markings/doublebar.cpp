#include "qscore/markings/doublebar.h"

namespace qs {

DoubleBar::DoubleBar(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song,
                     gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager, Tick tick)
    : JumpImpl(context, song, notifier, undoManager, tick, ObjectType::DoubleBar)
{
}

int DoubleBar::GetClassNumber() const
{
    return 276;
}

std::string DoubleBar::GetTypeName() const
{
    return "DoubleBar";
}

std::shared_ptr<IUndoable> DoubleBar::CloneForUndo() const
{
    return std::make_shared<DoubleBar>(*this);
}

bool DoubleBar::IsStaveAttribute() const
{
    return true;
}

} // namespace qs
