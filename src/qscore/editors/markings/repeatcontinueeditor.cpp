/*
 * Hands an open repeat ending to the shared number dialog.
 */
#include "qscore/editors/markings/repeatcontinueeditor.h"

#include "qscore/base/classnumbers.h"
#include "qscore/editors/markings/regioneditor.h"
#include "qscore/objects/imusicobjectedit.h"

namespace qs::dlg {

bool RepeatContinueEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    // The order matters: null is ruled out before the object is dereferenced, and the class before
    // the dialog opens.
    return object && EditOf(*object).ObjectView().GetClassNumber() == classnumber::kRepeatContinue &&
           EditRepeatNumber(m_editors, *object);
}

} // namespace qs::dlg
