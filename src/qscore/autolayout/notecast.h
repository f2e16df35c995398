#pragma once

#include <cassert>
#include <memory>

#include "common/objecttype.h"
#include "qscore/base/ipersistable.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/note.h"

namespace qs {

// A note told by its type tag, which only the note class sets. A run over a
// big selection asks this of every object; a run-time type question each
// time (most of them failing, each failure comparing type names) was a large
// share of the run.
inline Note* AsNote(ISelectable* object)
{
    if (object == nullptr || object->GetObjectType() != ObjectType::Note) return nullptr;
    auto* note = static_cast<Note*>(object);
    assert(dynamic_cast<Note*>(object) == note);
    return note;
}

inline const Note* AsNote(const IPersistable* object)
{
    if (object == nullptr || object->GetObjectType() != ObjectType::Note) return nullptr;
    const auto* note = static_cast<const Note*>(object);
    assert(dynamic_cast<const Note*>(object) == note);
    return note;
}

inline std::shared_ptr<Note> AsNote(const std::shared_ptr<IPersistable>& object)
{
    if (AsNote(static_cast<const IPersistable*>(object.get())) == nullptr) return nullptr;
    return std::static_pointer_cast<Note>(object);
}

inline std::shared_ptr<Note> AsNote(const std::shared_ptr<ISelectable>& object)
{
    if (AsNote(object.get()) == nullptr) return nullptr;
    return std::static_pointer_cast<Note>(object);
}

} // namespace qs
