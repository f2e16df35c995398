#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qscore/context/iframewindow.h"

namespace qs::test {

// A frame window whose editors answer as a test sets them up and count their runs.
class FakeFrameWindow final : public IFrameWindow {
public:
    bool Warning(const std::string& text, CanDisableWarning, const std::function<bool()>&,
                 const std::function<void(bool)>&) override
    {
        warnings.push_back(text);
        return warningAnswer;
    }
    std::optional<bool> Edit(MusicObjectImpl& object, std::optional<DisplayObjectType> part) override
    {
        if (!part) return newObjectAnswer;
        editedParts.emplace_back(&object, *part);
        ++editorRuns;
        return editorAnswer;
    }
    void PostCommand(int id) override { postedCommands.push_back(id); }
    bool AskYesNo(const std::string& text) override
    {
        questions.push_back(text);
        return questionAnswer;
    }
    bool EditTrack(Track&) override
    {
        ++trackEditorRuns;
        return editorAnswer.value_or(false);
    }

    // What the dialogs answer (the editors' list's for a part, Edit Track's);
    // empty when the list names no dialog.
    std::optional<bool> editorAnswer{true};
    // What the editor of a new object's kind answers; none, as for a note.
    std::optional<bool> newObjectAnswer;
    std::vector<std::pair<const MusicObjectImpl*, DisplayObjectType>> editedParts;
    std::vector<int> postedCommands;
    bool warningAnswer{true};
    std::vector<std::string> warnings;
    // What a yes-or-no question answers: true for Yes.
    bool questionAnswer{false};
    std::vector<std::string> questions;
    int editorRuns{0};
    int trackEditorRuns{0};
};

} // namespace qs::test
