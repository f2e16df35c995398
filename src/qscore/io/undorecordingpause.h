#pragma once

#include "qscore/song/iundomanager.h"

namespace qs {

// Keeps undo recording off while it lives: a file read fills a new song, and
// nothing of that is a step the user could take back.
class UndoRecordingPause {
public:
    explicit UndoRecordingPause(IUndoManager* undoManager) : m_undoManager(undoManager)
    {
        if (m_undoManager != nullptr) {
            m_undoManager->Enable(false);
        }
    }
    ~UndoRecordingPause()
    {
        if (m_undoManager != nullptr) {
            m_undoManager->Enable(true);
        }
    }
    UndoRecordingPause(const UndoRecordingPause&) = delete;
    UndoRecordingPause& operator=(const UndoRecordingPause&) = delete;

private:
    IUndoManager* m_undoManager;
};

} // namespace qs
