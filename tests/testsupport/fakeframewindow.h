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
    bool EditObject(MusicObjectImpl&) override
    {
        ++editorRuns;
        return editorAnswer;
    }
    bool EditAccidental(Note&) override
    {
        ++editorRuns;
        return editorAnswer;
    }
    std::optional<bool> EditObjectPart(MusicObjectImpl& object, DisplayObjectType part) override
    {
        editedParts.emplace_back(&object, part);
        return partEditorAnswer;
    }
    void PostCommand(int id) override { postedCommands.push_back(id); }
    int EditKeySig(KeySig&) override
    {
        ++editorRuns;
        return editorAnswer ? 1 : 0;
    }
    bool EditClef(Clef&) override
    {
        ++editorRuns;
        return editorAnswer;
    }
    bool EditStave(Stave&) override
    {
        ++staveEditorRuns;
        return editorAnswer;
    }
    bool EditStaveTitles(Stave&) override
    {
        ++titleEditorRuns;
        return editorAnswer;
    }
    bool EditTrack(Track&) override
    {
        ++trackEditorRuns;
        return editorAnswer;
    }

    // Progress windows write their texts and count their steps here; one
    // open is counted until it closes.
    struct Progress {
        std::vector<std::string> texts;
        int steps{0};
        int open{0};
    };
    std::unique_ptr<IProgressWindow> OpenProgressWindow() override
    {
        struct Window final : IProgressWindow {
            explicit Window(Progress& p) : progress(p) { ++progress.open; }
            ~Window() override { --progress.open; }
            Window(const Window&) = delete;
            Window& operator=(const Window&) = delete;
            void SetText(const std::string& text) override { progress.texts.push_back(text); }
            void Step() override { ++progress.steps; }
            Progress& progress;
        };
        return std::make_unique<Window>(progress);
    }

    Progress progress;
    bool editorAnswer{true};
    // What the editors' list answers for a part; empty when it names no dialog.
    std::optional<bool> partEditorAnswer{true};
    std::vector<std::pair<const MusicObjectImpl*, DisplayObjectType>> editedParts;
    std::vector<int> postedCommands;
    bool warningAnswer{true};
    std::vector<std::string> warnings;
    int editorRuns{0};
    int staveEditorRuns{0};
    int titleEditorRuns{0};
    int trackEditorRuns{0};
};

} // namespace qs::test
