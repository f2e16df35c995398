#pragma once

#include <optional>

#include "common/displayobjecttype.h"

namespace qs {
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// Which dialog edits which score object, in one place: the object editors by
// kind (EditorContext::MakeEditor) and the objects that open dialogs of their
// own are both listed in objecteditors.cpp.

// Notes, ornaments, rest signs, free symbols, end-of-song marks, lyrics,
// texts, guitar chords and play markers open
// dialogs of their own rather than an object editor: runs the object's dialog
// and answers whether it was confirmed, or nothing for any other object.
[[nodiscard]] std::optional<bool> EditWithOwnDialog(const EditorContext& editors, MusicObjectImpl& object);

// What a double click or a tool's "edit this object" runs: the object's own
// dialog, else the editor made for its kind. True when the user confirmed;
// false when cancelled or when no dialog edits the object.
bool EditObject(const EditorContext& editors, MusicObjectImpl& object);

// The dialog for the part of the object the user pointed at (a right click):
// a note's accidental has a dialog of its own, any other part is edited as
// the whole object is. True when confirmed, false when cancelled, nothing
// when no dialog here edits the object.
[[nodiscard]] std::optional<bool> EditObjectPart(const EditorContext& editors, MusicObjectImpl& object,
                                                 DisplayObjectType part);

} // namespace qs::dlg
