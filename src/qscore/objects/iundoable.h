#pragma once

#include <memory>
#include <optional>

#include "common/tickrange.h"

namespace qs {

class IPersistable;

// Cloning for undo and restoring from an undo record.
class IUndoable {
public:
    virtual ~IUndoable() = default;

    // A copy of the object's present state, kept only as a saved state by the undo list.
    virtual std::shared_ptr<IUndoable> CloneForUndo() const = 0;
    virtual int GetClassNumber() const = 0;
    virtual unsigned GetKey() const = 0;
    virtual bool IsSameObject(const IPersistable& other) const = 0;
    virtual int GetId() const = 0;
    virtual void SetId(int id) = 0;
    virtual int GetLastOpCount() const = 0;
    virtual void NotifyRemoved() const = 0;
    // Copies a saved state of the same class back into the live object and announces it.
    virtual void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) = 0;
    virtual bool IsLastOpCount(int opCount) const = 0;
    // The object was just filed in the song for the first time, its filing
    // recorded in this operation: undoing the operation takes it out again
    // whatever it then holds, so its changes until the next operation need no
    // copy. Objects that always copy ignore it.
    virtual void MarkFiledNew(int /*opCount*/) {}
    // Takes the other object's data and announces a refresh.
    virtual void CopyFrom(const IPersistable& other) = 0;
    // The ticks the object covers, which widen the range of the undo step
    // that records it; none for an object that stands at no tick.
    [[nodiscard]] virtual std::optional<TickRange> GetTickRange() const { return std::nullopt; }
    // Where it stands among the entries of its key in its song's list, for a
    // replay to put it back among them as it stood (ISong::PlaceInList); -1
    // for an object that no tick-keyed list holds.
    [[nodiscard]] virtual int PlaceInSong() const { return -1; }
};

} // namespace qs
