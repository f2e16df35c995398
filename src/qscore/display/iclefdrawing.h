#pragma once

#include "common/geom/point.h"
#include "common/geom/rect.h"

namespace platform {
class Dc;
}

namespace qs {

// A clef's drawing facts: it draws its sign at its own size (clef changes
// inside a line stand smaller than the clef at a stave's start), and its box
// follows the mouse while it is dragged.
class IClefDrawing {
public:
    virtual ~IClefDrawing() = default;

    virtual void DrawAtScale(platform::Dc& dc, geom::Point<int> point) const = 0;
    // Relative to the clef's anchor.
    [[nodiscard]] virtual geom::Rect<int> GetExtents() const = 0;
};

} // namespace qs
