#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "common/geom/rect.h"
#include "common/logfont.h"
#include "platform/dc.h"

namespace qs {

class Stave;

// The score page window as the program's core sees it. The window layer
// implements it; editing code reaches it through the context.
class IPageWindow {
public:
    virtual ~IPageWindow() = default;
    // Marks the whole client area for repainting; erase clears it first.
    virtual void Invalidate(bool erase) = 0;
    // The dotted guides across the page that follow a dragged object; drawn
    // so that drawing one again at the same place takes it away.
    virtual void DrawHorizontalGuide(int y) = 0;
    virtual void DrawVerticalGuide(int x) = 0;
    // A device context of the client area, mapped in page units like the
    // page, on which texts and signs are measured; none when the window
    // cannot give one, and then they measure as empty.
    [[nodiscard]] virtual std::unique_ptr<platform::Dc> MakeMeasureDc() const { return nullptr; }
    // The box a text takes in the font, from the start of its baseline: from
    // 0 to its width across, from its descent less its height to its descent
    // down; measured alike for every device. Empty when the window cannot
    // measure text.
    [[nodiscard]] virtual std::optional<geom::Rect<int>> MeasureTextBox(const LogFont& font,
                                                                        std::string_view text) const
    {
        (void)font;
        (void)text;
        return std::nullopt;
    }
    // Lets editing code draw over the page outside painting, on the window's
    // own device context mapped for the page; a window that is not shown
    // draws nothing.
    virtual void DrawOnPage(const std::function<void(platform::Dc&)>& /*draw*/) {}
    // Paints what is waiting to be painted now, so that a placed object shows at once.
    virtual void UpdateWindow() {}
    // Shows at once what editing code drew on the page so far: a message or
    // a dialog that comes next must not show a mark already taken off it.
    virtual void ShowDrawnNow() {}
    // The insertion marker: taken off the page, put back at a point, and
    // moved to the click at a point on a stave.
    virtual void HideMarker() {}
    virtual void PlaceMarker(geom::Point<int> /*point*/) {}
    virtual void SetMarkerAtPoint(geom::Point<int> /*point*/, const std::shared_ptr<const Stave>& /*stave*/) {}
    // The marker moved to a point kept within the page, or to the next or
    // previous position of its line.
    virtual void MoveMarker(geom::Point<int> /*point*/) {}
    virtual void MarkerNext() {}
    virtual void MarkerPrevious() {}
    // Marks a rectangle of the page (page units) for repainting.
    virtual void InvalidateLogicalRect(const geom::Rect<int>& /*rect*/) { Invalidate(false); }
    [[nodiscard]] virtual geom::Point<int> GetMarkerPoint() const { return {}; }
    // One zoom step in; the page zoomed so that the rectangle (page units,
    // corners in any order) fills the window.
    virtual void ZoomIn() {}
    virtual void ZoomWindow(geom::Rect<int> /*rect*/) {}
    // The busy cursor over the window while a long edit runs, on or off.
    virtual void ShowBusyCursor(bool /*busy*/) {}
};

} // namespace qs
