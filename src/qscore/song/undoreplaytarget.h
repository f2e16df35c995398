#pragma once

#include <functional>
#include <memory>

namespace qs {

class ISong;
class IUndoable;

// What replaying undo records does to a song: file an object back, take it
// out to be filed again later, and drop it from the selection.
struct UndoReplayTarget {
    std::function<void(const std::shared_ptr<IUndoable>&)> addToList;
    std::function<void(const std::shared_ptr<IUndoable>&)> detachFromList;
    std::function<void(const std::shared_ptr<IUndoable>&)> deselect;
    // Moves a filed object to a place among the entries of its key.
    std::function<void(const std::shared_ptr<IUndoable>&, int)> moveToPlace;
};

// The song's own list operations.
UndoReplayTarget MakeUndoReplayTarget(const std::shared_ptr<ISong>& song);

} // namespace qs
