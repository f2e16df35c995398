#pragma once

#include <optional>

#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "platform/pixelblock.h"

namespace platform {
class Dc;
} // namespace platform

namespace qs {

// The pixels under a drag image, kept so that the image can be taken away
// without repainting the page. Sized once per object and zoom; all points
// and the extents are in device pixels.
class SavedBackground {
public:
    // Sizes the store for an image of the extents (relative to its anchor).
    void Prepare(const geom::Rect<int>& deviceExtents, int debugFlags);
    // Copies the pixels at the top-left point.
    void Save(platform::Dc& dc, geom::Point<int> deviceTopLeft);
    // Puts the saved pixels back where they were taken.
    void Restore(platform::Dc& dc);

    [[nodiscard]] const geom::Rect<int>& Extents() const { return m_extents; }
    [[nodiscard]] bool HasPixels() const { return m_pixels.has_value(); }
    void SetAnchor(geom::Point<int> deviceAnchor) { m_anchor = deviceAnchor; }
    [[nodiscard]] geom::Point<int> Anchor() const { return m_anchor; }

private:
    // Outlines the saved area, when the debug flag asks for it.
    void DrawExtents(platform::Dc& dc) const;

    geom::Rect<int> m_extents{};
    std::optional<platform::PixelBlock> m_pixels;
    geom::Point<int> m_savedAt{};
    geom::Point<int> m_anchor{};
    int m_debugFlags{0};
};

} // namespace qs
