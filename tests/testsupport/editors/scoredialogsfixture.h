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
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"

namespace qs::test {

// A song with two tracks (Piano, Organ) and two staves (Upper in the treble
// clef, Lower in the bass clef) with two notes on Upper in the Piano track;
// the user's units are millimetres (50 page units each). The editors of
// staves, tracks, lyrics, texts, guitar chords and markers are tested from
// it, and their dialogs are shown filled from it; the texts' tests add
// syllables through TextDialogsFixture.
class ScoreDialogsFixture : public ::testing::Test, public SongKit {
protected:
    ScoreDialogsFixture()
    {
        piano = AddTrack("Piano");
        organ = AddTrack("Organ");
        upper = AddStave("Upper", 0, ClefType::Treble);
        lower = AddStave("Lower", 1, ClefType::Bass);
        context.PageGeometry().SetActiveUnitsToQsUnits(50.0);
        context.PageGeometry().SetActiveUnitName("mm");
        AddNote({.tick = 0, .duration = 480, .stave = upper, .track = piano});
        AddNote({.tick = 480, .duration = 480, .stave = upper, .track = piano});
        undoManager.BeginOperation(); // what the set-up did is no step of the user's
    }

    // The user's answer to the next dialogs: changes made to the record, then
    // the answer. OK is pressed as the dialog does it: a record its check
    // refuses keeps the dialog open (the refusal is kept), and the user then cancels.
    template <class Args>
    void Answer(std::function<void(Args&)> change, platform::Answer answer = platform::Answer::Ok)
    {
        ui.SetDialogHandler([this, change, answer](int id, std::any& record) {
            dialogIds.push_back(id);
            auto* request = dlg::RequestOf<Args>(record);
            if (request == nullptr) return platform::Answer::Cancel;
            shown = *request->record;
            if (change) change(*request->record);
            if (answer == platform::Answer::Ok && request->check) {
                refusal = request->check(*request->record);
                if (refusal) return platform::Answer::Cancel;
            }
            return answer;
        });
    }

    [[nodiscard]] dlg::EditorContext Editors() { return {&ui, &context, &notifier}; }
    [[nodiscard]] std::string UndoCaption() const { return undoManager.GetUndo().GetUndoCaption(); }
    [[nodiscard]] int UndoSteps() const { return undoManager.GetUndo().GetUndoCount(); }

    template <class Args>
    [[nodiscard]] const Args& Shown() const
    {
        return std::any_cast<const Args&>(shown);
    }

    ScriptedUserInteraction ui;
    std::vector<int> dialogIds;
    std::any shown;
    std::optional<std::string> refusal;
    std::shared_ptr<Track> piano;
    std::shared_ptr<Track> organ;
    std::shared_ptr<Stave> upper;
    std::shared_ptr<Stave> lower;
};

} // namespace qs::test
