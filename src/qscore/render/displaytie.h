#pragma once

#include "qscore/render/renderedpart.h"

namespace qs {

// The parts of a tie or slur: the curve, its two handles and the middle
// decoration. Only the curve paints; dragging a handle shows the reshaped
// curve's control polygon.
class DisplayTie : public RenderedPart {
public:
    using RenderedPart::RenderedPart;

    void Draw(platform::Dc& dc, geom::Point<int> point, Tick tick) override;
    [[nodiscard]] bool HasOwnDragImage() const override { return true; }
    void Drag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part) override;
    // Too costly to follow a whole selection: nothing.
    void FastDrag(IQSContext& context, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
                  DisplayObjectType part) override;

protected:
    void DrawPart(platform::Dc& dc) override;
    void Draw(platform::Dc& dc, geom::Point<int> point, double spread);
};

} // namespace qs
