#pragma once

#include "qscore/tools/musictoolbase.h"

namespace qs {

// A tool with the shared behaviour only: it keeps its number and cursor and
// leaves the page as it is; it stands in for a tool where only the tool's
// presence matters.
class BasicTool : public MusicToolBase {
public:
    BasicTool(IQSContext* context, INotifier* notifier, WarningFunction warning, int toolType);

    [[nodiscard]] int GetToolType() const override { return m_toolType; }
    [[nodiscard]] bool IsUserCursorShown() const override { return false; }
    void HideUserCursor(platform::Dc& /*dc*/) override {}
    [[nodiscard]] bool IsDragging() const override { return false; }
    void PrepareNewObject(const std::shared_ptr<MusicObjectImpl>& object) override { m_dragObject = object; }
    void CancelEdit() override {}
    void EditNext() override {}
    void EditPrevious() override {}
    void AcceptEdit() override {}

protected:
    [[nodiscard]] ToolCursor CursorKind() const override;

private:
    int m_toolType;
};

} // namespace qs
