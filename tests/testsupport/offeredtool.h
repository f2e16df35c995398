#pragma once

#include <memory>
#include <utility>

#include "qscore/context/imusictool.h"
#include "qscore/tools/musictoolfactory.h"
#include "qscore/tools/musictoolmanager.h"

namespace qs::test {

// Lets a test's own tool stand in for the program's tool of its number: a
// tool manager built with `Factory()` makes the offered tool current when
// its number is chosen, the way the program chooses tools, and builds the
// program's tool for every other number.
class OfferedTool {
public:
    [[nodiscard]] MusicToolFactory Factory()
    {
        return [this](IQSContext* context, INotifier* notifier, const WarningFunction& warning,
                      int toolType) -> std::shared_ptr<IMusicTool> {
            if (m_tool && m_tool->GetToolType() == toolType) return std::exchange(m_tool, nullptr);
            return CreateMusicTool(context, notifier, warning, toolType);
        };
    }

    // Chooses the tool's number on the manager, which then takes the tool.
    // A manager keeps a current tool of the same number, so another number
    // is chosen first.
    template <class Tool>
    std::shared_ptr<Tool> Choose(MusicToolManager& manager, std::shared_ptr<Tool> tool)
    {
        const int type = tool->GetToolType();
        if (manager.GetCurrentToolType() == type) manager.SetCurrentTool(type == IMusicTool::kPointer ? 2 : 1);
        m_tool = tool;
        manager.SetCurrentTool(type);
        return tool;
    }

private:
    std::shared_ptr<IMusicTool> m_tool;
};

} // namespace qs::test
