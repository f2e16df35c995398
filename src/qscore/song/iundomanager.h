#pragma once

namespace qs {

class IUndo;

// The counters every recording party consults, and the undo list they record into.
class IUndoManager {
public:
    virtual ~IUndoManager() = default;

    // The undo position counts the operations the song stands after: a new
    // operation and Redo raise it, Undo lowers it. A new operation clears the
    // redo list, so a saved position ahead of it can never be reached again.
    virtual void BeginOperation() = 0;
    virtual void RedoOperation() = 0;
    // Undo, or an operation taken back before it recorded anything; returns the position.
    virtual int EndOperation() = 0;
    // The song as it stands is the one on disk (saved, opened or new).
    virtual void ResetOperation() = 0;
    // A change no undo step holds (a setting the song file keeps): the song
    // differs from the one on disk until it is saved again.
    virtual void MarkChanged() = 0;
    // True while the song differs from the one on disk: its undo position is
    // not the one it was saved at, or a change outside the steps was made.
    virtual bool InOperation() const = 0;
    // Takes back the operation just opened when it recorded nothing, with its
    // place in the undo position; true when it did.
    virtual bool DropEmptyOperation() = 0;

    // Calls nest: every Enable(false) needs its own Enable(true).
    virtual void Enable(bool enable) = 0;
    virtual bool IsEnabled() const = 0;

    // Raised while the song replays an undo or redo.
    virtual bool GetFlag() const = 0;
    virtual void SetFlag(bool replaying) = 0;

    // The operation count: an object saves at most one undo copy per count.
    virtual void SetSequence(int sequence) = 0;
    virtual int GetSequence() const = 0;
    virtual void NextSequence() = 0;

    virtual IUndo& GetUndo() = 0;
    virtual const IUndo& GetUndo() const = 0;
};

} // namespace qs
