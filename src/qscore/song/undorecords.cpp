/*
 * Gives objects their ids and files additions and removals in the current undo record. An addition
 * goes to Register as the first argument with null as the second, a removal the other way round.
 * Both addition functions go through RegisterFiling, and its result tells RegisterFiledNew whether
 * there is a record to mark.
 */
#include "qscore/song/undorecords.h"

#include "qscore/base/ipersistable.h"
#include "qscore/objects/iundoable.h"
#include "qscore/objects/objectid.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"

namespace qs {

int GiveObjectId(IPersistable& object)
{
    // Zero means no id yet, so a second call for the same object returns 0 and takes no number
    // from the counter.
    if (object.GetId() != 0) {
        return 0;
    }
    const int id = NewObjectId();
    object.SetId(id);
    return id;
}

namespace {

// Records the object's filing unless this operation saved it already; the
// object recorded, or null.
std::shared_ptr<IUndoable> RegisterFiling(IUndoManager& undoManager, const std::shared_ptr<IPersistable>& object)
{
    // The null test comes first because the next one dereferences the object.
    if (!object || object->IsLastOpCount(undoManager.GetSequence()) || !undoManager.IsEnabled()) {
        return nullptr;
    }
    auto undoable = SideAs<IUndoable>(object);
    if (undoable) undoManager.GetUndo().Register(undoable, nullptr, "");
    return undoable;
}

} // namespace

void RegisterAddedIfNeeded(IUndoManager& undoManager, const std::shared_ptr<IPersistable>& object)
{
    (void)RegisterFiling(undoManager, object);
}

void RegisterFiledNew(IUndoManager& undoManager, const std::shared_ptr<IPersistable>& object)
{
    if (const auto undoable = RegisterFiling(undoManager, object)) undoable->MarkFiledNew(undoManager.GetSequence());
}

void RegisterRemoved(IUndoManager& undoManager, const std::shared_ptr<IPersistable>& object)
{
    if (auto undoable = SideAs<IUndoable>(object)) {
        undoManager.GetUndo().Register(nullptr, undoable, "");
    }
}

} // namespace qs
