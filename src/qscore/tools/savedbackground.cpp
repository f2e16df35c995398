/*
 * Keeps a copy of a rectangle of device pixels so that something can be drawn over it and later
 * taken away. Prepare fixes the size and drops any earlier copy, Save takes a block of that size
 * at a given point, and Restore writes it back to the same point, so the calls go in that order.
 */
#include "qscore/tools/savedbackground.h"

#include "platform/brush.h"
#include "platform/dc.h"
#include "platform/pen.h"

namespace qs {
namespace {

// Bit of "Debug.ShowObjectExtents" that outlines the saved area.
constexpr int kOutlineSavedArea = 0x20;
constexpr Colour kOutlineColour = Colour::FromRgb(12, 26, 80);

} // namespace

void SavedBackground::Prepare(const geom::Rect<int>& deviceExtents, int debugFlags)
{
    m_extents = deviceExtents;
    m_debugFlags = debugFlags;
    m_pixels.reset();
}

void SavedBackground::Save(platform::Dc& dc, geom::Point<int> deviceTopLeft)
{
    m_savedAt = deviceTopLeft;
    // Only the size of the extents matters here: a left of -10 and a right of 30 give a width of
    // 40. Empty or inverted extents leave no pixels, and Restore then does nothing.
    const int width = m_extents.right - m_extents.left;
    const int height = m_extents.bottom - m_extents.top;
    m_pixels = width > 0 && height > 0
                   ? dc.GetPixels({deviceTopLeft.x, deviceTopLeft.y, deviceTopLeft.x + width, deviceTopLeft.y + height})
                   : std::nullopt;
    // The outline comes after the copy, so it is not among the pixels that were saved.
    DrawExtents(dc);
}

void SavedBackground::Restore(platform::Dc& dc)
{
    if (!m_pixels) return;
    (void)dc.PutPixels(*m_pixels, m_savedAt);
    DrawExtents(dc);
}

void SavedBackground::DrawExtents(platform::Dc& dc) const
{
    if ((m_debugFlags & kOutlineSavedArea) == 0) return;
    const auto topLeft = dc.DPtoLP({m_savedAt.x, m_savedAt.y});
    const auto bottomRight =
        dc.DPtoLP({m_savedAt.x + m_extents.right - m_extents.left, m_savedAt.y + m_extents.bottom - m_extents.top});
    if (!topLeft || !bottomRight) return;
    const auto pen = dc.SelectPen({platform::PenStyle::Solid, 1, kOutlineColour});
    const auto brush = dc.SelectBrush(platform::Brush::Null());
    (void)dc.Rectangle({topLeft->x, topLeft->y, bottomRight->x, bottomRight->y});
    dc.SelectBrush(brush);
    dc.SelectPen(pen);
}

} // namespace qs
