#pragma once

#include "qscore/tools/musictoolbase.h"

namespace qs {

// Magnifies the page (tool number 12): a band dragged over the page is
// zoomed to fill the window; a click zooms one step in; a right press
// cancels the band.
class ZoomInTool : public MusicToolBase {
public:
    using MusicToolBase::MusicToolBase;

    [[nodiscard]] int GetToolType() const override;
    bool LButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool LButtonUpAt(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool LButtonUp(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool RButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool MouseMove(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;

    [[nodiscard]] bool IsUserCursorShown() const override { return false; }
    void HideUserCursor(platform::Dc& /*dc*/) override {}
    [[nodiscard]] bool IsDragging() const override { return m_bandDrawn; }
    void PrepareNewObject(const std::shared_ptr<MusicObjectImpl>& /*object*/) override {}
    void CancelEdit() override {}
    void EditNext() override {}
    void EditPrevious() override {}
    void AcceptEdit() override {}

protected:
    [[nodiscard]] ToolCursor CursorKind() const override { return ToolCursor::Zoom; }

private:
    // Drawn not-XOR: drawing it again at the same place takes it away.
    void DrawBand(platform::Dc& dc) const;

    bool m_buttonDown{false};
    bool m_bandDrawn{false};
};

} // namespace qs
