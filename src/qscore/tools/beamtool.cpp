#include "qscore/tools/beamtool.h"

#include <utility>

#include "qscore/markings/beam.h"
#include "qscore/objects/itieable.h"
#include "qscore/song/isong.h"
#include "qscore/tools/beamwarningcallback.h"

namespace qs {

BeamTool::BeamTool(IQSContext* context, INotifier* notifier, WarningFunction warning, bool inverted)
    : ConnectorTool(context, notifier, std::move(warning),
                    // "Can't beam from that object.", "Can't beam to that object."
                    Kind{inverted ? MusicToolType::InvertedBeam : MusicToolType::Beam, ToolCursor::Beam, 285, 286})
{}

bool BeamTool::MayStartAt(const ITieable& object) const { return object.CanBeam(); }

bool BeamTool::MayEndAt(const ITieable& object) const { return object.CanBeam(); }

void BeamTool::ConnectTo(const std::shared_ptr<ITieable>& found)
{
    // A beam keeps its notes in order itself.
    m_second = found;
    OpenStep("Beam Notes");
    const bool joined = m_first->AddBeam(m_second, true, MakeBeamWarningCallback(Context(), Warning()));
    if (joined) TurnIfInverted<Beam>(m_first->GetBeam());
    CloseStep(joined);
}

bool BeamTool::ConnectSelected()
{
    if (const auto song = Song())
        song->BeamSelectedNotes(IsInverted() ? 1 : 0, MakeBeamWarningCallback(Context(), Warning()));
    return true;
}

} // namespace qs
