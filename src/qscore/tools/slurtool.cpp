#include "qscore/tools/slurtool.h"

#include <utility>

#include "qscore/markings/tieimpl.h"
#include "qscore/objects/itieable.h"
#include "qscore/song/isong.h"
#include "qscore/tools/tiewarningcallback.h"

namespace qs {

SlurTool::SlurTool(IQSContext* context, INotifier* notifier, WarningFunction warning, bool inverted)
    : ConnectorTool(context, notifier, std::move(warning),
                    // "Can't slur from that object.", "Can't slur to that object."
                    Kind{inverted ? MusicToolType::InvertedSlur : MusicToolType::Slur, ToolCursor::Slur, 259, 260})
{}

bool SlurTool::MayStartAt(const ITieable& object) const
{
    return object.CanTie() && !(object.GetSlurLeft() && object.GetSlurRight());
}

bool SlurTool::MayEndAt(const ITieable& object) const { return object.CanTie(); }

void SlurTool::ConnectTo(const std::shared_ptr<ITieable>& found)
{
    OpenStep("Slur Selected Notes");
    m_second = found;
    OrderByTick();
    const bool joined = m_first->AddSlur(m_second, MakeTieWarningCallback(Context(), Warning()));
    if (joined) TurnIfInverted<TieImpl>(m_first->GetSlurRight());
    CloseStep(joined);
}

bool SlurTool::ConnectSelected()
{
    if (const auto song = Song())
        song->SlurSelectedNotes(IsInverted() ? 1 : 0, MakeTieWarningCallback(Context(), Warning()));
    return true;
}

} // namespace qs
