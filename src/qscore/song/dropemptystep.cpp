/*
 * Ends the operation only when DropEmptyOperation returns true; a null manager is ignored.
 */
#include "qscore/song/dropemptystep.h"

#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"

namespace qs {

void DropEmptyStep(IUndoManager* undo)
{
    if (undo && undo->GetUndo().DropEmptyOperation()) (void)undo->EndOperation();
}

} // namespace qs
