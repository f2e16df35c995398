/*
 * Sets up a ConnectorTool with the captions, tests and refusal messages of a slur, and makes the
 * slurs in one of two ways. ConnectTo joins the note held in m_first to the one found, while
 * ConnectSelected hands the whole selection to the song.
 */
#include "qscore/tools/slurtool.h"

#include <utility>

#include "qscore/objects/itieable.h"
#include "qscore/song/isong.h"
#include "qscore/tools/tiewarningcallback.h"

namespace qs {

SlurTool::SlurTool(IQSContext* context, INotifier* notifier, WarningFunction warning, bool inverted)
    : ConnectorTool(context, notifier, std::move(warning),
                    {.tool = inverted ? MusicToolType::InvertedSlur : MusicToolType::Slur,
                     .inverted = inverted,
                     .cursor = ToolCursor::Slur,
                     // A note slurred on both sides takes no more.
                     .mayStartAt =
                         [](const ITieable& object) {
                             return object.CanTie() && !(object.GetSlurLeft() && object.GetSlurRight());
                         },
                     .mayEndAt = [](const ITieable& object) { return object.CanTie(); },
                     .refusalAtPress = 259,    // "Can't slur from that object."
                     .refusalAtRelease = 260}) // "Can't slur to that object."
{}

void SlurTool::ConnectTo(const std::shared_ptr<ITieable>& found)
{
    OpenStep("Slur Selected Notes");
    m_second = found;
    // A drag may begin at the later note, so the pair is ordered before m_first is given the slur
    // on its right.
    OrderByTick();
    const bool joined = m_first->AddSlur(m_second, MakeTieWarningCallback(Context(), Warning()));
    // A refused slur is left alone here, because the right slur of m_first would then not be the
    // one asked for.
    if (joined) TurnIfInverted(m_first->GetSlurRight());
}

bool SlurTool::ConnectSelected()
{
    if (const auto song = Song())
        song->SlurSelectedNotes(IsInverted() ? 1 : 0, MakeTieWarningCallback(Context(), Warning()));
    return true;
}

} // namespace qs
