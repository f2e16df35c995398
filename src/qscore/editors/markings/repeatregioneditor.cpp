/*
 * Hands a repeat region to the shared number dialog.
 */
#include "qscore/editors/markings/repeatregioneditor.h"

#include "qscore/base/classnumbers.h"
#include "qscore/editors/markings/regioneditor.h"
#include "qscore/objects/imusicobjectedit.h"

namespace qs::dlg {

bool RepeatRegionEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    // The null test must stay first, since the class test dereferences the object;
    // EditRepeatNumber itself does not compare the class.
    return object && EditOf(*object).ObjectView().GetClassNumber() == classnumber::kRepeatRegion &&
           EditRepeatNumber(m_editors, *object);
}

} // namespace qs::dlg
