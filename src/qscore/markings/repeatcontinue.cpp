#include "qscore/markings/repeatcontinue.h"

#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/regionstroke.h"

namespace qs {

RepeatContinue::RepeatContinue(const ScoreServices& services, const std::weak_ptr<Track>& track,
                               const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch,
                               int numberToShow)
    : NumberedRegion(services, track, stave, tick, endTick, pitch, ObjectType::RepeatContinue, numberToShow)
{}

int RepeatContinue::GetClassNumber() const { return 314; }

std::string RepeatContinue::GetTypeName() const { return "RepeatContinue"; }

std::shared_ptr<IUndoable> RepeatContinue::CloneForUndo() const { return std::make_shared<RepeatContinue>(*this); }

// The bracket with its opening drop and open at its end.
void RepeatContinue::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
                          Tick)
{
    DrawEnding(dc, point, displayObject, RegionStroke::Settings(*this).repeatContinueLineThickness, true, false);
}

} // namespace qs
