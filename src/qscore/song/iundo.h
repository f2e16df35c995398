#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/tickrange.h"

namespace qs {

class ISong;
class IUndoable;

// One step on the redo list is its opening marker, a change and its closing
// marker: nothing shorter is replayed.
inline constexpr int kLeastRedoRecords = 3;

// The undo and redo lists.
class IUndo {
public:
    virtual ~IUndo() = default;

    // (empty, empty, caption) opens an operation; (object, empty) records an
    // addition, (empty, object) a removal, (object, its copy) a change.
    // Records nothing while recording is disabled.
    virtual void Register(const std::shared_ptr<IUndoable>& after, const std::shared_ptr<IUndoable>& before,
                          const std::string& caption) = 0;
    // Ends the step the newest operation opened, if it is still open, and
    // tells the ticks of what it recorded, so that the page is brought up to
    // date once per step. A step also ends when the next one opens, when the
    // list is replayed or cleared; its records stay one operation for undo.
    virtual void EndStep() = 0;
    // Whether a step is open, whose end will tell the ticks of what is changed now.
    [[nodiscard]] virtual bool IsStepOpen() const = 0;
    // Ends the open step as EndStep does but tells nothing: the caller's next
    // notice announces what the step filed, and whoever brings the page up to
    // date takes the step's ticks on it (TakeUntoldStep), so that one notice
    // serves the filing and the step's end.
    virtual void EndStepUntold() = 0;
    // The ticks of the step that EndStepUntold ended, once; empty when none
    // ended so since the last step boundary, or it recorded no ticks.
    [[nodiscard]] virtual std::optional<TickRange> TakeUntoldStep() = 0;
    virtual void Trace() const = 0;
    virtual void Clear() = 0;
    // Replays the newest operation of one list into the other.
    virtual void Undo(const std::shared_ptr<ISong>& song) = 0;
    virtual void Redo(const std::shared_ptr<ISong>& song) = 0;
    // Caption of the operation that Undo (Redo) would replay; "" when none.
    virtual std::string GetUndoCaption() const = 0;
    virtual std::string GetRedoCaption() const = 0;
    virtual void OnNextOperation() = 0;
    virtual void ClearUndoList(bool unused = true) = 0;
    virtual void ClearRedoList(bool unused = true) = 0;
    // Takes back the newest operation when nothing was recorded in it since
    // it was opened; true when it did.
    virtual bool DropEmptyOperation() = 0;
    virtual int GetUndoCount() const = 0;
    virtual int GetRedoCount() const = 0;
    // More than one record: an opening marker alone is nothing to undo.
    virtual bool CanUndo() const = 0;
    virtual bool IsUndoListEmpty() const = 0;
    virtual bool IsRedoListEmpty() const = 0;
    // Record count that trimming keeps the undo list near; -1 for no limit.
    virtual void SetLimit(int limit) = 0;
    virtual int GetLimit() const = 0;
};

} // namespace qs
