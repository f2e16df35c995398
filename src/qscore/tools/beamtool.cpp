#include "qscore/tools/beamtool.h"

#include "qscore/context/musictooltype.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/itieable.h"
#include "qscore/song/isong.h"
#include "qscore/tools/beamwarningcallback.h"

namespace qs {

int BeamTool::GetToolType() const { return static_cast<int>(MusicToolType::Beam); }

bool BeamTool::MayStartAt(const ITieable& object) const { return object.CanBeam(); }

bool BeamTool::MayEndAt(const ITieable& object) const { return object.CanBeam(); }

void BeamTool::ConnectTo(const std::shared_ptr<ITieable>& found)
{
    // A beam keeps its notes in order itself.
    m_second = found;
    OpenStep("Beam Notes");
    const bool joined = m_first->AddBeam(m_second, true, MakeBeamWarningCallback(Context(), Warning()));
    if (joined && IsInverted()) {
        if (const auto beam = std::dynamic_pointer_cast<Beam>(m_first->GetBeam()))
            beam->SetOrientation(beam->GetOrientation() == 0 ? 1 : 0);
    }
    CloseStep(joined);
}

bool BeamTool::ConnectSelected()
{
    if (const auto song = Song())
        song->BeamSelectedNotes(IsInverted() ? 1 : 0, MakeBeamWarningCallback(Context(), Warning()));
    return true;
}

} // namespace qs
