#include "qscore/markings/repeatend.h"

namespace qs {

RepeatEnd::RepeatEnd(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song,
                     gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager, Tick tick)
    : JumpImpl(context, song, notifier, undoManager, tick, ObjectType::RepeatEnd)
{
}

int RepeatEnd::GetClassNumber() const
{
    return 316;
}

std::string RepeatEnd::GetTypeName() const
{
    return "RepeatEnd";
}

std::shared_ptr<IUndoable> RepeatEnd::CloneForUndo() const
{
    return std::make_shared<RepeatEnd>(*this);
}

} // namespace qs
