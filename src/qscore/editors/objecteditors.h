#pragma once

#include <optional>

#include "common/displayobjecttype.h"

namespace qs {
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// Which dialog edits which score object and which part of it: the object
// editor of a kind (EditorContext::MakeEditor) and the dialog of its own
// that a kind opens are its record's (program/everykind.cpp); the parts
// with dialogs of their own are chosen in objecteditors.cpp. The main
// window's Edit runs Edit below.

// Notes, ornaments, rest signs, free symbols, end-of-song marks, lyrics,
// texts, guitar chords, play markers, key signatures and clefs open
// dialogs of their own rather than an object editor: runs the object's dialog
// and answers whether it was confirmed, or nothing for any other object.
[[nodiscard]] std::optional<bool> EditWithOwnDialog(const EditorContext& editors, MusicObjectImpl& object);

// The object edited as a whole: the object's own dialog, else the editor made
// for its kind. True when the user confirmed; false when cancelled or when no
// dialog edits the object.
bool EditObject(const EditorContext& editors, MusicObjectImpl& object);

// The dialog for the part of the object the user pointed at: a note's
// accidental and a stave's lines and titles have dialogs of their own, any
// other part is edited as the whole object is. True when confirmed, false
// when cancelled, nothing when no dialog here edits the object.
[[nodiscard]] std::optional<bool> EditObjectPart(const EditorContext& editors, MusicObjectImpl& object,
                                                 DisplayObjectType part);

// What the main window's Edit runs: the dialog for the part, or, with no
// part, for an object about to be placed, only the editor of its kind (a new
// note or text opens no dialog before it stands on the page). True when
// confirmed, false when cancelled, nothing when no dialog edits it.
[[nodiscard]] std::optional<bool> Edit(const EditorContext& editors, MusicObjectImpl& object,
                                       std::optional<DisplayObjectType> part);

} // namespace qs::dlg
