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
#include "qscore/editors/notes/selectednoteseditor.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {

// Two selected notes that differ in pitch and velocity. The Edit Selected
// Notes editor's tests and its dialog's tests start from them.
class SelectedNotesEditorFixture : public ::testing::Test, public SongKit {
protected:
    SelectedNotesEditorFixture()
    {
        ShowSong();
        track = AddTrack("Piano");
        stave = AddStave("Melody", 0, ClefType::Treble);
        first = AddNote({.tick = 0, .pitch = 35, .stave = stave, .track = track});
        second = AddNote({.tick = 240, .pitch = 37, .stave = stave, .track = track});
        first->SetVelocity(std::uint16_t{50});
        second->SetVelocity(std::uint16_t{70});
        first->SetXAdjust(7);
        second->SetXAdjust(7);
        context.PageGeometry().SetActiveUnitsToQsUnits(3.0);
        song->GetSelectList().AddObject(first);
        song->GetSelectList().AddObject(second);
        undoManager.GetUndo().Clear();
    }

    bool EditWith(const std::function<void(dlg::EditSelectedArgs&)>& change,
                  platform::Answer answer = platform::Answer::Ok)
    {
        ui.SetDialogHandler([&](int id, std::any& record) {
            EXPECT_EQ(id, dlg::kEditSelectedDialogId);
            auto* request = dlg::RequestOf<dlg::EditSelectedArgs>(record);
            if (request == nullptr) return platform::Answer::Cancel;
            change(*request->record);
            if (answer == platform::Answer::Ok) lastRefusal = request->check(*request->record);
            return answer;
        });
        return dlg::SelectedNotesEditor(dlg::EditorContext{&ui, &context, &notifier}).Edit();
    }

    dlg::EditSelectedArgs Built()
    {
        dlg::EditSelectedArgs args;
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

    ScriptedUserInteraction ui;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Note> first;
    std::shared_ptr<Note> second;
    std::optional<std::string> lastRefusal;
};

} // namespace qs::test
