#include "qscore/markings/repeatstart.h"

#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"

namespace qs {

RepeatStart::RepeatStart(const ScoreServices& services, Tick tick) : JumpImpl(services, tick, ObjectType::RepeatStart)
{}

int RepeatStart::GetClassNumber() const { return 313; }

std::string RepeatStart::GetTypeName() const { return "RepeatStart"; }

std::shared_ptr<IUndoable> RepeatStart::CloneForUndo() const { return std::make_shared<RepeatStart>(*this); }

// A thick bar at the mark, a thin one after it and the dots after that.
void RepeatStart::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
                       Tick)
{
    if (!LockSong() || !displayObject) return;
    const int gap = m_context->GetLineGap();
    const int thin = point.x + gap / 2;
    DrawBar(dc, *displayObject, point.x, gap / 2);
    DrawBar(dc, *displayObject, thin, gap / 8);
    DrawRepeatDots(dc, thin + gap / 2, point.y);
}

} // namespace qs
