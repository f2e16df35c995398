#pragma once

#include <memory>

#include "platform/dc.h"

namespace qs {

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
};

} // namespace qs
