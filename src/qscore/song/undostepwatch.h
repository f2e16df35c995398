#pragma once

namespace qs {

class IUndoManager;

// Watches a command that may open an undo step: a step it opened that
// recorded nothing is taken back, so that a command which changed nothing
// leaves no step that undoes nothing and leaves the song as it was saved.
class UndoStepWatch {
public:
    explicit UndoStepWatch(IUndoManager* manager);

    // Takes back the steps opened since the watch began that hold no change
    // (IUndoManager::DropEmptyOperation), newest first; true when it did.
    bool DropIfEmpty() const;

private:
    IUndoManager* m_manager;
    int m_undoCount{0};
};

} // namespace qs
