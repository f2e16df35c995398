#include "qscore/markings/doublebar.h"

#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"

namespace qs {

DoubleBar::DoubleBar(const ScoreServices& services, Tick tick) : JumpImpl(services, tick, ObjectType::DoubleBar) {}

int DoubleBar::GetClassNumber() const { return 276; }

std::string DoubleBar::GetTypeName() const { return "DoubleBar"; }

std::shared_ptr<IUndoable> DoubleBar::CloneForUndo() const { return std::make_shared<DoubleBar>(*this); }

bool DoubleBar::IsStaveAttribute() const { return true; }

// Two thin bars, the second a third of a line gap before the mark.
void DoubleBar::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject, Tick)
{
    if (!LockSong() || !displayObject) return;
    const int gap = m_context->GetLineGap();
    DrawBar(dc, *displayObject, point.x, gap / 8);
    DrawBar(dc, *displayObject, point.x + gap / (-3), gap / 8);
}

} // namespace qs
