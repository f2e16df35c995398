#pragma once

namespace qs {

class IUndo;

// The counters every recording party consults, and the undo list they record into.
class IUndoManager {
public:
    virtual ~IUndoManager() = default;

    // Operation depth: undoable operations since the song was last saved or made.
    virtual void BeginOperation() = 0;
    // Lowers the depth unless it is 0; returns the depth.
    virtual int EndOperation() = 0;
    virtual void ResetOperation() = 0;
    // True while the song has unsaved undoable changes.
    virtual bool InOperation() const = 0;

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
