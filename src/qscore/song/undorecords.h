#pragma once

#include <memory>

namespace qs {

class IPersistable;
class IUndoManager;

// Gives the object the next id of the process-wide counter unless it has one.
// Returns the id given, or 0 when it kept its own.
int GiveObjectId(IPersistable& object);

// Records an addition unless recording is off or the object already saved its
// state in the current operation.
void RegisterAddedIfNeeded(IUndoManager& undoManager, const std::shared_ptr<IPersistable>& object);

// Records the first filing of an object that had no id until now, and marks
// it so that its changes until the next operation save no undo copy: undoing
// its filing takes it out whatever it holds by then. Nothing while recording is off.
void RegisterFiledNew(IUndoManager& undoManager, const std::shared_ptr<IPersistable>& object);

// Records a removal (the test of the operation count does not apply).
void RegisterRemoved(IUndoManager& undoManager, const std::shared_ptr<IPersistable>& object);

} // namespace qs
