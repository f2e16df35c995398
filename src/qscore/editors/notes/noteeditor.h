#pragma once

#include <expected>
#include <memory>
#include <string>

#include "qscore/context/dialogargs/editnoteargs.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/notes/editnoteargs.h"

namespace qs {
class IQSContext;
class Note;
} // namespace qs

namespace qs::dlg {

// Edits one note in the Edit Note dialog; OK applies every field as one
// undo step "Edit Note".
class NoteEditor : public IEditor {
public:
    explicit NoteEditor(const EditorContext& editors) : m_editors(editors) {}

    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

// The dialog's record filled from the note.
[[nodiscard]] EditNoteArgs FillEditNoteArgs(const Note& note, const IQSContext& context);
// The note's edit request from a confirmed record, every field converted and
// checked; the reason when a field cannot be applied.
[[nodiscard]] std::expected<data::EditNoteArgs, std::string>
ConvertEditNoteArgs(const EditNoteArgs& args, const Note& note, const IQSContext& context);
// Applies the request as one undo step; attached notes are selected first when asked.
void ApplyEditNote(Note& note, const data::EditNoteArgs& request, bool selectAttached, IQSContext& context);

} // namespace qs::dlg
