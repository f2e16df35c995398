#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/objecttype.h"
#include "qscore/base/scaleregionappliesto.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iwindowports.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/objecteditors.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"

namespace qs {
class MultiBarRestRegion;
class MusicObjectImpl;
class NumberedRegion;
class ScaleRegion;
class TimeSig;
class Triplet;
} // namespace qs

namespace qs::test {

// A main window that runs the real editors, as the program's does, and
// answers warnings as a user who may switch them off.
class EditorFrameWindow final : public IFrameWindow {
public:
    explicit EditorFrameWindow(dlg::EditorContext editors) : m_editors(editors) {}

    bool Warning(const std::string& text, CanDisableWarning, const std::function<bool()>& isEnabled,
                 const std::function<void(bool)>& setEnabled) override
    {
        if (isEnabled && !isEnabled()) return true;
        warnings.push_back(text);
        if (switchOffWarnings && setEnabled) setEnabled(false);
        return true;
    }
    std::optional<bool> Edit(MusicObjectImpl& object, std::optional<DisplayObjectType> part) override
    {
        return dlg::Edit(m_editors, object, part);
    }
    bool EditTrack(Track&) override { return false; }

    std::vector<std::string> warnings;
    bool switchOffWarnings{false};

private:
    dlg::EditorContext m_editors;
};

// A song shown in its context with the editors' user interaction, where a
// test plays the user of one dialog: it changes the record and confirms or
// cancels. The markings the editors edit are made here, so that the editors'
// tests and the dialogs' tests start from the same objects.
class MarkingEditorFixture : public MarkingsFixture {
protected:
    MarkingEditorFixture() { context.Ports().SetFrameWindow(&editorFrame); }

    [[nodiscard]] dlg::EditorContext Editors() { return {&ui, &context, &notifier}; }

    // The editor MakeEditor gives for the object's kind, run on it.
    bool Edit(const std::shared_ptr<MusicObjectImpl>& object);

    // The user of the dialog: sees the record as filled (kept in `shown`),
    // makes the change and answers. With `confirmLikeTheDialog` OK is pressed
    // as the dialog does it: a record its check refuses keeps the dialog
    // open, and the user then cancels; the refusal is kept in `refusal`.
    template <class Args>
    void PlayUser(int dialogId, platform::Answer answer, std::function<void(Args&)> change = {},
                  bool confirmLikeTheDialog = false)
    {
        ui.SetDialogHandler([=, this](int id, std::any& record) {
            ++dialogRuns;
            auto* request = dlg::RequestOf<Args>(record);
            if (id != dialogId || request == nullptr) return platform::Answer::Cancel;
            shown = *request->record;
            if (change) change(*request->record);
            if (answer == platform::Answer::Ok && confirmLikeTheDialog && request->check) {
                refusal = request->check(*request->record);
                if (refusal) return platform::Answer::Cancel;
            }
            return answer;
        });
    }

    [[nodiscard]] std::string UndoCaption() const { return undoManager.GetUndo().GetUndoCaption(); }

    std::shared_ptr<TimeSig> AddTimeSig(int numerator, int denominator);
    // Three quavers of 120 ticks under a bracket that shows 3.
    std::shared_ptr<Triplet> AddTuplet(const std::shared_ptr<Track>& track = nullptr);
    // A repeat ending (RepeatRegion) or an open one (RepeatContinue) over bar 2.
    std::shared_ptr<NumberedRegion> AddEnding(ObjectType kind, int number,
                                              const std::shared_ptr<Track>& track = nullptr);
    std::shared_ptr<MultiBarRestRegion> AddRest(int bars);
    // A custom space at bar 2.
    std::shared_ptr<ScaleRegion> AddSpace(const std::shared_ptr<Stave>& on,
                                          ScaleRegionAppliesTo appliesTo = ScaleRegionAppliesTo::EndOfLine);

    ScriptedUserInteraction ui;
    EditorFrameWindow editorFrame{Editors()};
    int dialogRuns{0};
    std::any shown;
    std::optional<std::string> refusal;
};

} // namespace qs::test
