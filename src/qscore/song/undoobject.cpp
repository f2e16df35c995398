/*
 * Builds the four kinds of undo record and reads back the one untyped slot they share: a marker's
 * caption, a change's saved state, or null. The kind alone tells what the slot holds, so each
 * getter checks it before casting.
 */
#include "qscore/song/undoobject.h"

#include <utility>

#include "qscore/objects/iundoable.h"

namespace qs {

UndoObject::UndoObject(UndoObjectKind kind, std::shared_ptr<IUndoable> object, std::shared_ptr<const void> extra,
                       int place)
    : m_kind(kind),
      m_place(place),
      m_object(std::move(object)),
      m_extra(std::move(extra))
{}

UndoObject UndoObject::MakeMarker(std::string caption)
{
    return UndoObject(UndoObjectKind::Marker, nullptr, std::make_shared<const std::string>(std::move(caption)));
}

UndoObject UndoObject::MakeAdded(std::shared_ptr<IUndoable> object)
{
    return UndoObject(UndoObjectKind::Added, std::move(object), nullptr);
}

UndoObject UndoObject::MakeRemoved(std::shared_ptr<IUndoable> object, int place)
{
    return UndoObject(UndoObjectKind::Removed, std::move(object), nullptr, place);
}

UndoObject UndoObject::MakeChanged(std::shared_ptr<IUndoable> object, std::shared_ptr<const IUndoable> savedState,
                                   int place)
{
    return UndoObject(UndoObjectKind::Changed, std::move(object), std::move(savedState), place);
}

std::shared_ptr<const IUndoable> UndoObject::GetSavedState() const
{
    if (m_kind != UndoObjectKind::Changed) return nullptr;
    // The cast is valid because MakeChanged stored this same pointer type; the result shares
    // ownership with the record.
    return std::static_pointer_cast<const IUndoable>(m_extra);
}

const std::string& UndoObject::GetCaption() const
{
    // Static, so the reference returned for other kinds stays valid after the call.
    static const std::string none;
    if (m_kind != UndoObjectKind::Marker || !m_extra) return none;
    return *static_cast<const std::string*>(m_extra.get());
}

// A marker keeps its caption.
void UndoObject::ReleaseReferences()
{
    // Only this record's share is dropped; copies keep theirs. An added record still holds its
    // object.
    if (m_kind == UndoObjectKind::Changed) m_extra.reset();
    if (m_kind == UndoObjectKind::Removed) m_object.reset();
}

} // namespace qs
