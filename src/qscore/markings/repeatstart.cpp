#include "qscore/markings/repeatstart.h"

namespace qs {

RepeatStart::RepeatStart(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song,
                         gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager, Tick tick)
    : JumpImpl(context, song, notifier, undoManager, tick, ObjectType::RepeatStart)
{
}

int RepeatStart::GetClassNumber() const
{
    return 313;
}

std::string RepeatStart::GetTypeName() const
{
    return "RepeatStart";
}

std::shared_ptr<IUndoable> RepeatStart::CloneForUndo() const
{
    return std::make_shared<RepeatStart>(*this);
}

} // namespace qs
