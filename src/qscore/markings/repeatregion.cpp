#include "qscore/markings/repeatregion.h"

#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/regionstroke.h"

namespace qs {

RepeatRegion::RepeatRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                           const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch,
                           int numberToShow)
    : NumberedRegion(services, track, stave, tick, endTick, pitch, ObjectType::RepeatRegion, numberToShow)
{}

int RepeatRegion::GetClassNumber() const { return 315; }

std::string RepeatRegion::GetTypeName() const { return "RepeatRegion"; }

std::shared_ptr<IUndoable> RepeatRegion::CloneForUndo() const { return std::make_shared<RepeatRegion>(*this); }

// The bracket with its closing drop; the opening drop only when the
// preferences ask for it.
void RepeatRegion::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
                        Tick)
{
    const auto flags = m_context->GetControlFlags();
    const bool leftDrop = flags ? flags->showLeftDropOnRepeatMarkers : ControlFlags{}.showLeftDropOnRepeatMarkers;
    DrawEnding(dc, point, displayObject, RegionStroke::Settings(*this).repeatRegionLineThickness, leftDrop, true);
}

} // namespace qs
