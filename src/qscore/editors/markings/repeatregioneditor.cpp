#include "qscore/editors/markings/repeatregioneditor.h"

#include "qscore/editors/markings/regioneditor.h"
#include "qscore/markings/repeatregion.h"

namespace qs::dlg {

bool RepeatRegionEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    const auto region = std::dynamic_pointer_cast<RepeatRegion>(object);
    return region && EditRepeatNumber(m_editors, *region);
}

} // namespace qs::dlg
