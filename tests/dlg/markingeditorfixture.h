#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscore/context/iframewindow.h"
#include "qscore/dlg/editorcontext.h"
#include "qscore/dlg/ieditor.h"
#include "qscore/dlg/transferrequest.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/scripteduserinteraction.h"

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
    bool EditObject(MusicObjectImpl& object) override
    {
        const auto editor = m_editors.MakeEditor(object.GetObjectType());
        return editor && editor->Edit(object.shared_from_this());
    }
    bool EditAccidental(Note&) override { return false; }
    int EditKeySig(KeySig&) override { return kKeySigCancelled; }
    bool EditClef(Clef&) override { return false; }
    void EditStave(Stave&) override {}
    void EditStaveTitles() override {}

    std::vector<std::string> warnings;
    bool switchOffWarnings{false};

private:
    dlg::EditorContext m_editors;
};

// A song shown in its context with the editors' user interaction, where a
// test plays the user of one dialog: it changes the record and confirms or
// cancels.
class MarkingEditorFixture : public MarkingsFixture {
protected:
    MarkingEditorFixture() { context.SetFrameWindow(&editorFrame); }

    [[nodiscard]] dlg::EditorContext Editors() { return {&ui, &context, &notifier}; }

    // The editor MakeEditor gives for the object's kind, run on it.
    bool Edit(const std::shared_ptr<MusicObjectImpl>& object)
    {
        const auto editor = Editors().MakeEditor(object->GetObjectType());
        return editor && editor->Edit(object);
    }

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

    ScriptedUserInteraction ui;
    EditorFrameWindow editorFrame{Editors()};
    int dialogRuns{0};
    std::any shown;
    std::optional<std::string> refusal;
};

} // namespace qs::test
