#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/ieditsettings.h"
#include "qscore/panes/panecommands.h"
#include "qscore/tools/musictoolbase.h"
#include "qscore/tools/musictoolmanager.h"
#include "testsupport/offeredtool.h"
#include "testsupport/songkit.h"

namespace qs::test {

// A tool that only notes the edit steps the status bar's field asks of it.
class EditStepTool : public MusicToolBase {
public:
    EditStepTool(IQSContext* context, INotifier* notifier) : MusicToolBase(context, notifier, {}) {}
    [[nodiscard]] int GetToolType() const override { return 13; }
    void PrepareNewObject(const std::shared_ptr<MusicObjectImpl>&) override {}
    [[nodiscard]] bool IsUserCursorShown() const override { return false; }
    void HideUserCursor(platform::Dc&) override {}
    [[nodiscard]] bool IsDragging() const override { return false; }
    void CancelEdit() override { steps.emplace_back("cancel"); }
    void EditNext() override { steps.emplace_back("next"); }
    void EditPrevious() override { steps.emplace_back("previous"); }
    void AcceptEdit() override { steps.emplace_back("accept"); }

    std::vector<std::string> steps;
};

// A song of one treble stave and the tools, with a port to the main window
// that notes what is posted and refuses the commands it is told to.
class PaneFixture : public ::testing::Test, public SongKit {
protected:
    PaneFixture()
    {
        context.EditSettings().SetCrotchetDuration(240);
        ShowSong();
        context.KeepToolManager(&tools);
        stave = AddStave("Melody", 0, ClefType::Treble);
    }
    ~PaneFixture() override { context.KeepToolManager(nullptr); }

    [[nodiscard]] PaneCommands Commands()
    {
        return {[this](int id) { posted.push_back(id); }};
    }

    OfferedTool offered;
    MusicToolManager tools{&context, &notifier, {}, offered.Factory()};
    std::shared_ptr<Stave> stave;
    std::vector<int> posted;
};

} // namespace qs::test
