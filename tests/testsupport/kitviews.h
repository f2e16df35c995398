#pragma once

#include <memory>

namespace qs {
class INoteView;
class ISelectable;
class Note;
} // namespace qs

namespace qs::test {

// A kit note as what is read of every note, and as what a selection takes,
// for a test that reads or selects the notes it made without building
// against the notes' class.
[[nodiscard]] const INoteView& NoteView(const std::shared_ptr<Note>& note);
[[nodiscard]] std::shared_ptr<ISelectable> Selectable(const std::shared_ptr<Note>& note);

} // namespace qs::test
