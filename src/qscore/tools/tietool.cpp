#include "qscore/tools/tietool.h"

#include "qscore/context/musictooltype.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/itieable.h"
#include "qscore/song/isong.h"
#include "qscore/tools/tiewarningcallback.h"

namespace qs {

int TieTool::GetToolType() const { return static_cast<int>(MusicToolType::Tie); }

bool TieTool::MayStartAt(const ITieable& object) const
{
    return object.CanTie() && !(object.GetTieLeft() && object.GetTieRight());
}

bool TieTool::MayEndAt(const ITieable& object) const { return object.CanTie(); }

void TieTool::ConnectTo(const std::shared_ptr<ITieable>& found)
{
    OpenStep("Tie Notes");
    m_second = found;
    OrderByTick();
    const bool joined = m_first->AddTie(m_second, MakeTieWarningCallback(Context(), Warning()));
    if (joined && IsInverted()) {
        if (const auto made = std::dynamic_pointer_cast<TieImpl>(m_first->GetTieRight()))
            made->SetOrientation(made->GetOrientation() == 0 ? 1 : 0);
    }
    CloseStep(joined);
}

bool TieTool::ConnectSelected()
{
    if (const auto song = Song())
        song->TieSelectedNotes(IsInverted() ? 1 : 0, MakeTieWarningCallback(Context(), Warning()));
    return true;
}

} // namespace qs
