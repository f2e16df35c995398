#include "qscore/editors/markings/repeatcontinueeditor.h"

#include "qscore/editors/markings/regioneditor.h"
#include "qscore/markings/repeatcontinue.h"

namespace qs::dlg {

bool RepeatContinueEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    const auto region = std::dynamic_pointer_cast<RepeatContinue>(object);
    return region && EditRepeatNumber(m_editors, *region);
}

} // namespace qs::dlg
