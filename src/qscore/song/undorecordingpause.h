#pragma once

#include "qscore/song/iundomanager.h"

namespace qs {

// Keeps undo recording off while it lives, also when an exception passes: a
// file read fills a new song, a replay files again what the undo list holds,
// and an object refiled under a new key only changes its place; none of that
// is a step the user could take back. Pauses nest, as the manager counts them.
class UndoRecordingPause {
public:
    explicit UndoRecordingPause(IUndoManager* undoManager) : m_undoManager(undoManager)
    {
        if (m_undoManager != nullptr) m_undoManager->Enable(false);
    }
    ~UndoRecordingPause()
    {
        if (m_undoManager != nullptr) m_undoManager->Enable(true);
    }
    UndoRecordingPause(const UndoRecordingPause&) = delete;
    UndoRecordingPause& operator=(const UndoRecordingPause&) = delete;

private:
    IUndoManager* m_undoManager;
};

} // namespace qs
