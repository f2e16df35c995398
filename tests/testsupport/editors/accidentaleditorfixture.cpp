/*
 * Sets up one sharpened note and runs the real accidental editor on it, with a scripted handler
 * standing in for the dialog.
 */
#include "testsupport/editors/accidentaleditorfixture.h"

#include "qscore/objects/note.h"

namespace qs::test {

AccidentalEditorFixture::AccidentalEditorFixture()
{
    ShowSong();
    track = AddTrack("Piano");
    stave = AddStave("Melody", 0, ClefType::Treble);
    note = AddNote({.tick = 0, .pitch = 35, .stave = stave, .track = track, .accidental = SharpOrFlat::Sharp});
    context.PageGeometry().SetActiveUnitsToQsUnits(3.0);
    context.PageGeometry().SetActiveUnitName("mm");
    // Comes last, so that the undo list starts empty for the test.
    undoManager.GetUndo().Clear();
}

bool AccidentalEditorFixture::EditWith(const std::function<void(dlg::AccidentArgs&)>& change, platform::Answer answer)
{
    ui.SetDialogHandler([&](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kAccidentDialogId);
        auto* request = dlg::RequestOf<dlg::AccidentArgs>(record);
        // EXPECT_EQ records a wrong id but carries on, so a record of another type must be turned
        // away here.
        if (request == nullptr) return platform::Answer::Cancel;
        change(*request->record);
        return answer;
    });
    return dlg::AccidentalEditor(dlg::EditorContext{&ui, &context, &notifier}).Edit(note);
}

} // namespace qs::test
