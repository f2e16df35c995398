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
#include "qscore/markings/endofsong.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/ornament.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {

// A song with two staves and two tracks, an ornament on the upper stave, a
// key signature in F major and an end-of-song mark; the user's units are
// millimetres (50 page units each). The ornament, key-signature and
// end-of-song editors' tests and their dialogs' tests start from it.
class MarkingDialogsFixture : public ::testing::Test, public SongKit {
protected:
    static constexpr int kTrillGlyph = 80;

    MarkingDialogsFixture()
    {
        piano = AddTrack("Piano");
        organ = AddTrack("Organ");
        upper = AddStave("Upper", 0, ClefType::Treble);
        lower = AddStave("Lower", 1, ClefType::Bass);
        context.PageGeometry().SetActiveUnitsToQsUnits(50.0);
        context.PageGeometry().SetActiveUnitName("mm");
        ornament = Add<Ornament>(piano, upper, 480, 38, kTrillGlyph);
        ornament->SetXAdjust(125.0);
        keySig = Add<KeySig>(upper, 0, KeySigDetails{KeySigType::FMajor, 0}, 0);
        mark = Add<EndOfSong>(1920);
        undoManager.BeginOperation(); // what the set-up did is no step of the user's
    }

    // The user's answer to the next dialog: changes made to the record, then OK.
    template <class Args>
    void Answer(std::function<void(Args&)> change, platform::Answer answer = platform::Answer::Ok)
    {
        ui.SetDialogHandler([this, change, answer](int id, std::any& record) {
            dialogIds.push_back(id);
            Args* args = dlg::RecordOf<Args>(record);
            if (args == nullptr) return platform::Answer::Cancel;
            change(*args);
            // The dialog runs the caller's check before it closes with OK.
            if (answer == platform::Answer::Ok) {
                if (auto* request = dlg::RequestOf<Args>(record); request->check) refusal = request->check(*args);
            }
            return answer;
        });
    }

    [[nodiscard]] dlg::EditorContext Editors() { return {&ui, &context, &notifier}; }

    ScriptedUserInteraction ui;
    std::vector<int> dialogIds;
    std::optional<std::string> refusal;
    std::shared_ptr<Track> piano;
    std::shared_ptr<Track> organ;
    std::shared_ptr<Stave> upper;
    std::shared_ptr<Stave> lower;
    std::shared_ptr<Ornament> ornament;
    std::shared_ptr<KeySig> keySig;
    std::shared_ptr<EndOfSong> mark;
};

} // namespace qs::test
