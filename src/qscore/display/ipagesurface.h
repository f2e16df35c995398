#pragma once

#include <functional>
#include <optional>

#include "common/colour.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "platform/dc.h"

namespace qs {

// The page window as the display list sees it: where changed parts are
// invalidated and where handles and highlight boxes are drawn.
class IPageSurface {
public:
    virtual ~IPageSurface() = default;

    // Marks the whole page for repainting, without erasing.
    virtual void InvalidateAll() = 0;
    // Marks a rectangle in logical page units for repainting, without erasing.
    virtual void InvalidateLogicalRect(const geom::Rect<int>& rect) = 0;
    // Erases the highlight box at a point on the page window.
    virtual void UnHighlightHandle(geom::Point<int> position) = 0;
    // What a handle box at the point covers on the page window, in logical
    // units: what erasing it repaints. The same box moved, at any point.
    [[nodiscard]] virtual geom::Rect<int> HandleBox(geom::Point<int> position) const = 0;
    // Draws a handle box at a point on the given device context.
    virtual void DrawHandle(platform::Dc& dc, geom::Point<int> position, Colour colour) = 0;
    // Draws the handles of every object, when the page shows them.
    virtual void ShowHandles(platform::Dc& dc) = 0;
    // The box, in logical units, of the pixels that the drawing sets on a
    // blank picture of the area as the page window shows it: what the user
    // sees of it there. An empty box when it sets none; none when the window
    // cannot draw a picture.
    [[nodiscard]] virtual std::optional<geom::Rect<int>>
    InkBox(const geom::Rect<int>& /*area*/, const std::function<void(platform::Dc&)>& /*draw*/) const
    {
        return std::nullopt;
    }
};

} // namespace qs
