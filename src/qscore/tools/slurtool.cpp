#include "qscore/tools/slurtool.h"

#include "qscore/context/musictooltype.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/itieable.h"
#include "qscore/song/isong.h"
#include "qscore/tools/tiewarningcallback.h"

namespace qs {

int SlurTool::GetToolType() const { return static_cast<int>(MusicToolType::Slur); }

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
    if (joined && IsInverted()) {
        if (const auto made = std::dynamic_pointer_cast<TieImpl>(m_first->GetSlurRight()))
            made->SetOrientation(made->GetOrientation() == 0 ? 1 : 0);
    }
    CloseStep(joined);
}

bool SlurTool::ConnectSelected()
{
    if (const auto song = Song())
        song->SlurSelectedNotes(IsInverted() ? 1 : 0, MakeTieWarningCallback(Context(), Warning()));
    return true;
}

} // namespace qs
