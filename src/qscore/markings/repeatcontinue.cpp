#include "qscore/markings/repeatcontinue.h"

namespace qs {

RepeatContinue::RepeatContinue(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song,
                               gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager,
                               const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave, Tick tick,
                               Tick endTick, NotePitch pitch, int numberToShow)
    : NumberedRegion(context, song, notifier, undoManager, track, stave, tick, endTick, pitch,
                     ObjectType::RepeatContinue, numberToShow)
{
}

int RepeatContinue::GetClassNumber() const
{
    return 314;
}

std::string RepeatContinue::GetTypeName() const
{
    return "RepeatContinue";
}

std::shared_ptr<IUndoable> RepeatContinue::CloneForUndo() const
{
    return std::make_shared<RepeatContinue>(*this);
}

} // namespace qs
