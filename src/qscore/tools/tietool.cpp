/*
 * Ties notes in two ways: a drag hands its end note to ConnectTo, which ties the pair, while
 * ConnectSelected leaves a whole selection to the song. Both pass broken rules to a callback built
 * on the tool's own warning function.
 */
#include "qscore/tools/tietool.h"

#include <utility>

#include "qscore/objects/itieable.h"
#include "qscore/song/isong.h"
#include "qscore/tools/tiewarningcallback.h"

namespace qs {

TieTool::TieTool(IQSContext* context, INotifier* notifier, WarningFunction warning, bool inverted)
    : ConnectorTool(
          context, notifier, std::move(warning),
          {.tool = inverted ? MusicToolType::InvertedTie : MusicToolType::Tie,
           .inverted = inverted,
           .cursor = ToolCursor::Tie,
           // A note tied on both sides takes no more.
           .mayStartAt =
               [](const ITieable& object) { return object.CanTie() && !(object.GetTieLeft() && object.GetTieRight()); },
           .mayEndAt = [](const ITieable& object) { return object.CanTie(); },
           .refusalAtPress = 244,    // "Can't tie from that object."
           .refusalAtRelease = 245}) // "Can't tie to that object."
{}

void TieTool::ConnectTo(const std::shared_ptr<ITieable>& found)
{
    OpenStep("Tie Notes");
    m_second = found;
    // A drag may run from right to left. Once ordered, m_first is the earlier note, the one whose
    // right side takes the tie.
    OrderByTick();
    const bool joined = m_first->AddTie(m_second, MakeTieWarningCallback(Context(), Warning()));
    // After a refusal the right side may hold no tie, or an older one that must not turn.
    if (joined) TurnIfInverted(m_first->GetTieRight());
}

bool TieTool::ConnectSelected()
{
    if (const auto song = Song())
        song->TieSelectedNotes(IsInverted() ? 1 : 0, MakeTieWarningCallback(Context(), Warning()));
    return true;
}

} // namespace qs
