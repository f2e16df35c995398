#pragma once

namespace qs {

// The score page window as the program's core sees it. The window layer
// implements it; editing code reaches it through the context.
class IPageWindow {
public:
    virtual ~IPageWindow() = default;
    // Marks the whole client area for repainting; erase clears it first.
    virtual void Invalidate(bool erase) = 0;
};

} // namespace qs
