#include "qscore/layout/ruler.h"

#include <fmt/format.h>

#include "qscore/layout/stave.h"

namespace qs {

namespace {

int NumberOrZero(const std::shared_ptr<Stave>& stave)
{
    return stave ? stave->GetNumber() : 0;
}

} // namespace

Ruler::Ruler(IQSContext* context, INotifier* notifier, int topY, int bottomY,
             const std::shared_ptr<Stave>& firstStave, const std::shared_ptr<Stave>& lastStave)
    : m_context(context),
      m_notifier(notifier),
      m_topY(topY),
      m_bottomY(bottomY),
      m_firstStave(firstStave),
      m_lastStave(lastStave)
{
}

void Ruler::SetTicks(Tick startTick, Tick endTick)
{
    m_startTick = startTick;
    m_endTick = endTick;
}

int Ruler::GetFirstStaveNumber() const
{
    return NumberOrZero(GetFirstStave());
}

int Ruler::GetLastStaveNumber() const
{
    return NumberOrZero(GetLastStave());
}

bool Ruler::ShowsStaveNumber(int staveNumber) const
{
    return staveNumber >= GetFirstStaveNumber() && staveNumber <= GetLastStaveNumber();
}

std::string FormatRuler(const Ruler& ruler)
{
    return fmt::format("tick {}, {} y {}, {}", ruler.GetStartTick(), ruler.GetEndTick(), ruler.GetTopY(),
                       ruler.GetBottomY());
}

} // namespace qs
