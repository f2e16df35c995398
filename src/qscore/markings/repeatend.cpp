#include "qscore/markings/repeatend.h"

#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"

namespace qs {

RepeatEnd::RepeatEnd(const ScoreServices& services, Tick tick) : JumpImpl(services, tick, ObjectType::RepeatEnd) {}

int RepeatEnd::GetClassNumber() const { return 316; }

std::string RepeatEnd::GetTypeName() const { return "RepeatEnd"; }

std::shared_ptr<IUndoable> RepeatEnd::CloneForUndo() const { return std::make_shared<RepeatEnd>(*this); }

// The dots, a thin bar and the thick bar at the mark.
void RepeatEnd::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject, Tick)
{
    if (!LockSong() || !displayObject) return;
    const int gap = m_context->GetLineGap();
    const int thin = point.x - gap / 2;
    DrawBar(dc, *displayObject, point.x, gap / 2);
    DrawBar(dc, *displayObject, thin, gap / 8);
    DrawRepeatDots(dc, thin - gap / 2, point.y);
}

} // namespace qs
