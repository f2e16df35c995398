#include "qscore/song/undostepwatch.h"

#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"

namespace qs {

UndoStepWatch::UndoStepWatch(IUndoManager* manager)
    : m_manager(manager),
      m_undoCount(manager != nullptr ? manager->GetUndo().GetUndoCount() : 0)
{}

bool UndoStepWatch::DropIfEmpty() const
{
    // Only a list that grew holds a step of this command: an empty step
    // recorded before it is not the command's to take back.
    if (m_manager == nullptr || m_manager->GetUndo().GetUndoCount() <= m_undoCount) return false;
    return m_manager->DropEmptyOperation();
}

} // namespace qs
