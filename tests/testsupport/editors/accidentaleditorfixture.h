#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/notes/accidentaleditor.h"
#include "qscore/song/iundo.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {

// A note with a sharp on a treble stave; the user's units are millimetres
// (three page units each). The accidental editor's tests and its dialog's
// tests start from it.
class AccidentalEditorFixture : public ::testing::Test, public SongKit {
protected:
    AccidentalEditorFixture()
    {
        ShowSong();
        track = AddTrack("Piano");
        stave = AddStave("Melody", 0, ClefType::Treble);
        note = AddNote({.tick = 0, .pitch = 35, .stave = stave, .track = track, .accidental = SharpOrFlat::Sharp});
        context.PageGeometry().SetActiveUnitsToQsUnits(3.0);
        context.PageGeometry().SetActiveUnitName("mm");
        undoManager.GetUndo().Clear();
    }

    bool EditWith(const std::function<void(dlg::AccidentArgs&)>& change, platform::Answer answer = platform::Answer::Ok)
    {
        ui.SetDialogHandler([&](int id, std::any& record) {
            EXPECT_EQ(id, dlg::kAccidentDialogId);
            auto* request = dlg::RequestOf<dlg::AccidentArgs>(record);
            if (request == nullptr) return platform::Answer::Cancel;
            change(*request->record);
            return answer;
        });
        return dlg::AccidentalEditor(dlg::EditorContext{&ui, &context, &notifier}).Edit(note);
    }

    ScriptedUserInteraction ui;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Note> note;
};

} // namespace qs::test
