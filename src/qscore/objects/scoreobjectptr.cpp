/*
 * Turns a score object's pointer into its interfaces by implicit upcasts, where shared pointers
 * keep sharing ownership, and back by a run-time cast that gives null for an object of another
 * kind.
 */
#include "qscore/objects/scoreobjectptr.h"

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

std::shared_ptr<IPersistable> AsPersistable(const std::shared_ptr<MusicObjectImpl>& object) { return object; }

const IPersistable* AsPersistable(const MusicObjectImpl* object) { return object; }

std::shared_ptr<IMusicObjectView> AsObjectView(const std::shared_ptr<MusicObjectImpl>& object) { return object; }

const IMusicObjectView& ViewOf(const MusicObjectImpl& object) { return object; }

std::shared_ptr<ISelectable> AsSelectable(const std::shared_ptr<MusicObjectImpl>& object) { return object; }

std::shared_ptr<MusicObjectImpl> AsScoreObject(const std::shared_ptr<IPersistable>& entry)
{
    return std::dynamic_pointer_cast<MusicObjectImpl>(entry);
}

std::weak_ptr<const IMusicObjectView> WeakViewOf(const IMusicObjectView& view)
{
    const auto* object = dynamic_cast<const MusicObjectImpl*>(&view);
    if (object == nullptr) return {};
    // An object that no shared_ptr owns gives an expired pointer here, not an exception.
    return object->weak_from_this();
}

} // namespace qs
