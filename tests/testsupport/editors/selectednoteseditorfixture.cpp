/*
 * Sets up two selected notes for the editor of a selection. EditWith runs that editor with a
 * scripted answer, while Built fills the record straight from the selection's summary, with no
 * dialog or editor run. Both read the song's select list, so what a test selects or changes
 * beforehand shows in either.
 */
#include "testsupport/editors/selectednoteseditorfixture.h"

#include "qscore/objects/note.h"

namespace qs::test {

SelectedNotesEditorFixture::SelectedNotesEditorFixture()
{
    ShowSong();
    track = AddTrack("Piano");
    stave = AddStave("Melody", 0, ClefType::Treble);
    first = AddNote({.tick = 0, .pitch = 35, .stave = stave, .track = track});
    second = AddNote({.tick = 240, .pitch = 37, .stave = stave, .track = track});
    first->SetVelocity(std::uint16_t{50});
    second->SetVelocity(std::uint16_t{70});
    // The offsets are equal while pitch and velocity differ, so the selection has both a shared
    // value and mixed ones.
    first->SetXAdjust(7);
    second->SetXAdjust(7);
    context.PageGeometry().SetActiveUnitsToQsUnits(3.0);
    song->GetSelectList().AddObject(first);
    song->GetSelectList().AddObject(second);
    undoManager.GetUndo().Clear();
}

bool SelectedNotesEditorFixture::EditWith(const std::function<void(dlg::EditSelectedArgs&)>& change,
                                          platform::Answer answer)
{
    ui.SetDialogHandler([&](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kEditSelectedDialogId);
        auto* request = dlg::RequestOf<dlg::EditSelectedArgs>(record);
        if (request == nullptr) return platform::Answer::Cancel;
        change(*request->record);
        // Runs after the change; on Cancel lastRefusal keeps what an earlier call left.
        if (answer == platform::Answer::Ok) lastRefusal = request->check(*request->record);
        return answer;
    });
    // Edit takes no note, since it works on the selection.
    return dlg::SelectedNotesEditor(dlg::EditorContext{&ui, &context, &notifier}).Edit();
}

dlg::EditSelectedArgs SelectedNotesEditorFixture::Built()
{
    dlg::EditSelectedArgs args;
    // The units come from the page geometry, 3.0 unless the test has changed them.
    dlg::BuildEditSelectedArgs(song->GetSelectList().GetSummary(), args,
                               {nullptr,
                                {},
                                {"Piano", "Strings"},
                                {"Piano"},
                                {"Melody"},
                                true,
                                context.PageGeometry().GetActiveUnitsToQsUnits()});
    return args;
}

} // namespace qs::test
