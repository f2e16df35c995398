#pragma once

#include "qscore/tools/lyrictool.h"

namespace qs {

// Types free text on the page (tool number 14): a click moves the insertion
// marker there and starts a text; what is typed is drawn live; Enter, Tab and
// Shift+Tab store it on the current page, Esc drops it.
class TextTool final : public LyricTool {
public:
    using LyricTool::LyricTool;

    [[nodiscard]] int GetToolType() const override;
    bool LButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    void EditNext() override { AcceptEdit(); }
    void EditPrevious() override { AcceptEdit(); }
    void AcceptEdit() override;
    std::shared_ptr<LyricImpl> BuildNewObject() override;

protected:
    [[nodiscard]] ToolCursor CursorKind() const override { return ToolCursor::Text; }
    void AcceptString() override;
};

} // namespace qs
