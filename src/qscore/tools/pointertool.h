#pragma once

#include "common/geom/rect.h"
#include "qscore/tools/musictoolbase.h"

namespace qs {

// The tool of selecting and moving (tool number 1). A double click hands the
// click to the object under the mouse, whose own handler opens its editor.
// Pressing, dragging and the rubber band keep the tool base's behaviour for
// now: they leave the page as it is.
class PointerTool : public MusicToolBase {
public:
    PointerTool(IQSContext* context, INotifier* notifier, WarningFunction warning);

    [[nodiscard]] int GetToolType() const override { return kPointer; }
    // The release that ends a double click does nothing else.
    bool LButtonUp(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool LButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    // Reaches the object's right-double-click handler, which no object uses.
    bool RButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;

    // No drag image is drawn yet.
    [[nodiscard]] bool IsUserCursorShown() const override { return false; }
    void HideUserCursor(platform::Dc& /*dc*/) override {}
    [[nodiscard]] bool IsDragging() const override { return false; }
    void PrepareNewObject(const std::shared_ptr<MusicObjectImpl>& object) override;
    void CancelEdit() override {}
    void EditNext() override {}
    void EditPrevious() override {}
    void AcceptEdit() override {}

    [[nodiscard]] bool WasDoubleClicked() const { return m_doubleClicked; }

protected:
    [[nodiscard]] ToolCursor CursorKind() const override { return ToolCursor::Arrow; }

private:
    // The square around the point in which objects are hit: the setting
    // "Preferences.PickArea" is half its side in device pixels.
    [[nodiscard]] geom::Rect<int> PickArea(platform::Dc& dc, geom::Point<int> point) const;

    bool m_doubleClicked{false};
};

} // namespace qs
