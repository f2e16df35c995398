#include "qscore/markings/multibarrestregion.h"

namespace qs {

MultiBarRestRegion::MultiBarRestRegion(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song,
                                       gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager,
                                       const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave, Tick tick,
                                       Tick endTick, NotePitch pitch, int numberToShow)
    : NumberedRegion(context, song, notifier, undoManager, track, stave, tick, endTick, pitch,
                     ObjectType::MultiBarRestRegion, numberToShow)
{
}

int MultiBarRestRegion::GetClassNumber() const
{
    return 294;
}

std::string MultiBarRestRegion::GetTypeName() const
{
    return "MultiBarRestRegion";
}

std::shared_ptr<IUndoable> MultiBarRestRegion::CloneForUndo() const
{
    return std::make_shared<MultiBarRestRegion>(*this);
}

} // namespace qs
