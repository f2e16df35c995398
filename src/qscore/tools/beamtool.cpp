/*
 * Beams notes between the two ends of a drag or across the selection, with CanBeam as the test at
 * both ends of a drag. The inverted tool runs the same code and differs in its tool type and in
 * how the beam is turned.
 */
#include "qscore/tools/beamtool.h"

#include <utility>

#include "qscore/objects/itieable.h"
#include "qscore/song/isong.h"
#include "qscore/tools/beamwarningcallback.h"

namespace qs {

BeamTool::BeamTool(IQSContext* context, INotifier* notifier, WarningFunction warning, bool inverted)
    : ConnectorTool(context, notifier, std::move(warning),
                    {.tool = inverted ? MusicToolType::InvertedBeam : MusicToolType::Beam,
                     .inverted = inverted,
                     .cursor = ToolCursor::Beam,
                     .mayStartAt = [](const ITieable& object) { return object.CanBeam(); },
                     .mayEndAt = [](const ITieable& object) { return object.CanBeam(); },
                     .refusalAtPress = 285,    // "Can't beam from that object."
                     .refusalAtRelease = 286}) // "Can't beam to that object."
{}

void BeamTool::ConnectTo(const std::shared_ptr<ITieable>& found)
{
    // A beam keeps its notes in order itself.
    m_second = found;
    // Opened before AddBeam so that the new beam falls within this step.
    OpenStep("Beam Notes");
    const bool joined = m_first->AddBeam(m_second, true, MakeBeamWarningCallback(Context(), Warning()));
    if (joined) TurnIfInverted(m_first->GetBeam());
}

bool BeamTool::ConnectSelected()
{
    // The drag turns its beam after joining; here the orientation is passed along with the
    // request.
    if (const auto song = Song())
        song->BeamSelectedNotes(IsInverted() ? 1 : 0, MakeBeamWarningCallback(Context(), Warning()));
    return true;
}

} // namespace qs
