#include "qscore/song/undoobject.h"

#include <utility>

#include "qscore/objects/iundoable.h"

namespace qs {

UndoObject::UndoObject(UndoObjectKind kind, std::shared_ptr<IUndoable> object,
                       std::shared_ptr<const IUndoable> savedState, std::string caption)
    : m_kind(kind),
      m_object(std::move(object)),
      m_savedState(std::move(savedState)),
      m_caption(std::move(caption))
{}

UndoObject UndoObject::MakeMarker(std::string caption)
{
    return UndoObject(UndoObjectKind::Marker, nullptr, nullptr, std::move(caption));
}

UndoObject UndoObject::MakeAdded(std::shared_ptr<IUndoable> object)
{
    return UndoObject(UndoObjectKind::Added, std::move(object), nullptr, {});
}

UndoObject UndoObject::MakeRemoved(std::shared_ptr<IUndoable> object)
{
    return UndoObject(UndoObjectKind::Removed, std::move(object), nullptr, {});
}

UndoObject UndoObject::MakeChanged(std::shared_ptr<IUndoable> object, std::shared_ptr<const IUndoable> savedState)
{
    return UndoObject(UndoObjectKind::Changed, std::move(object), std::move(savedState), {});
}

void UndoObject::ReleaseReferences()
{
    m_savedState.reset();
    if (m_kind == UndoObjectKind::Removed) m_object.reset();
}

} // namespace qs
