#include "qscore/markings/decrescendoregion.h"

namespace qs {

DecrescendoRegion::DecrescendoRegion(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song,
                                     gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager,
                                     const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave, Tick tick,
                                     Tick endTick, NotePitch pitch)
    : RegionImpl(context, song, notifier, undoManager, track, stave, tick, endTick, pitch,
                 ObjectType::DecrescendoRegion)
{
}

int DecrescendoRegion::GetClassNumber() const
{
    return 273;
}

std::string DecrescendoRegion::GetTypeName() const
{
    return "DecrescendoRegion";
}

std::shared_ptr<IUndoable> DecrescendoRegion::CloneForUndo() const
{
    return std::make_shared<DecrescendoRegion>(*this);
}

} // namespace qs
