#include "qscore/markings/highoctaveregion.h"

namespace qs {

HighOctaveRegion::HighOctaveRegion(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song,
                                   gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager,
                                   const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave, Tick tick,
                                   Tick endTick, NotePitch pitch)
    : RegionImpl(context, song, notifier, undoManager, track, stave, tick, endTick, pitch, ObjectType::HighOctaveRegion)
{
}

int HighOctaveRegion::GetClassNumber() const
{
    return 284;
}

std::string HighOctaveRegion::GetTypeName() const
{
    return "HighOctaveRegion";
}

std::shared_ptr<IUndoable> HighOctaveRegion::CloneForUndo() const
{
    return std::make_shared<HighOctaveRegion>(*this);
}

} // namespace qs
