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
    // recorded before it is not the command's to take back. A command may
    // open more than one (an event's editor, then the event's own edit).
    bool dropped = false;
    while (m_manager != nullptr && m_manager->GetUndo().GetUndoCount() > m_undoCount && m_manager->DropEmptyOperation())
        dropped = true;
    return dropped;
}

} // namespace qs
