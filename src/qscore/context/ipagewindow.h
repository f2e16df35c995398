#pragma once

#include <functional>

namespace platform {
class Dc;
} // namespace platform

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
    // Lets editing code draw over the page outside painting, on the window's
    // own device context mapped for the page; a window that is not shown
    // draws nothing.
    virtual void DrawOnPage(const std::function<void(platform::Dc&)>& /*draw*/) {}
};

} // namespace qs
