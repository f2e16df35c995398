/*
 * Sets up one note and runs the real note editor on it, with a scripted handler in place of the
 * dialog.
 */
#include "testsupport/editors/noteeditorfixture.h"

#include "qscore/objects/note.h"

namespace qs::test {

NoteEditorFixture::NoteEditorFixture()
{
    ShowSong();
    track = AddTrack("Piano");
    stave = AddStave("Melody", 0, ClefType::Treble);
    note = AddNote({.tick = 480, .pitch = 35, .duration = 240, .stave = stave, .track = track});
    // No velocity was given above, so the default is read back for tests to compare with.
    initialVelocity = note->GetVelocity();
    undoManager.GetUndo().Clear();
}

bool NoteEditorFixture::EditWith(const std::function<void(dlg::EditNoteArgs&)>& change, platform::Answer answer)
{
    ui.SetDialogHandler([&](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kEditNoteDialogId);
        auto* request = dlg::RequestOf<dlg::EditNoteArgs>(record);
        if (request == nullptr) return platform::Answer::Cancel;
        change(*request->record);
        // The check sees the changed record. A refusal is only kept: Ok still goes back to the
        // editor.
        if (answer == platform::Answer::Ok) lastRefusal = request->check(*request->record);
        return answer;
    });
    return dlg::NoteEditor(dlg::EditorContext{&ui, &context, &notifier}).Edit(note);
}

} // namespace qs::test
