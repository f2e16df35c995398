#include "testsupport/kitviews.h"

#include "qscore/objects/note.h"

namespace qs::test {

const INoteView& NoteView(const std::shared_ptr<Note>& note) { return *note; }

std::shared_ptr<ISelectable> Selectable(const std::shared_ptr<Note>& note) { return note; }

} // namespace qs::test
