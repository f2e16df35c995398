#pragma once

#include "qscore/render/renderedpart.h"

namespace qs {

// The part of a clef: drawn at the clef's own size, which clef changes inside
// a line use to stand smaller than the clef at the start of a stave.
class DisplayClef final : public RenderedPart {
public:
    using RenderedPart::RenderedPart;

    void Draw(platform::Dc& dc, geom::Point<int> point, Tick tick) override;
    [[nodiscard]] bool HasOwnDragImage() const override { return true; }
    // The clef's box at the snapped point.
    void Drag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part) override;
    // The same box as Drag: a clef is small enough to show whole.
    void FastDrag(IQSContext& context, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
                  DisplayObjectType part) override;

protected:
    void DrawPart(platform::Dc& dc) override;
};

} // namespace qs
