#include "qscore/song/undorecords.h"

#include "qscore/base/ipersistable.h"
#include "qscore/objects/iundoable.h"
#include "qscore/objects/objectid.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"

namespace qs {

int GiveObjectId(IPersistable& object)
{
    if (object.GetId() != 0) {
        return 0;
    }
    const int id = NewObjectId();
    object.SetId(id);
    return id;
}

void RegisterAddedIfNeeded(IUndoManager& undoManager, const std::shared_ptr<IPersistable>& object)
{
    if (!object || object->IsLastOpCount(undoManager.GetSequence()) || !undoManager.IsEnabled()) {
        return;
    }
    if (auto undoable = std::dynamic_pointer_cast<IUndoable>(object)) {
        undoManager.GetUndo().Register(undoable, nullptr, "");
    }
}

void RegisterFiledNew(IUndoManager& undoManager, const std::shared_ptr<IPersistable>& object)
{
    const int sequence = undoManager.GetSequence();
    if (!object || object->IsLastOpCount(sequence) || !undoManager.IsEnabled()) {
        return;
    }
    if (auto undoable = std::dynamic_pointer_cast<IUndoable>(object)) {
        undoManager.GetUndo().Register(undoable, nullptr, "");
        undoable->MarkFiledNew(sequence);
    }
}

void RegisterRemoved(IUndoManager& undoManager, const std::shared_ptr<IPersistable>& object)
{
    if (auto undoable = std::dynamic_pointer_cast<IUndoable>(object)) {
        undoManager.GetUndo().Register(nullptr, undoable, "");
    }
}

} // namespace qs
