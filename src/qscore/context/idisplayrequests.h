#pragma once

namespace qs {

// What the areas of the core ask of the page's display list and of the
// current tool, which the program's context owns: asking here spares them an
// include of the display or tools area for one call each. Each does nothing
// where the context has no display list or no tool.
class IDisplayRequests {
public:
    virtual ~IDisplayRequests() = default;

    // Marks the display list so that the next repaint lays the page out afresh.
    virtual void RequestDisplayRebuild() const = 0;
    // Empties the display list.
    virtual void FlushDisplayList() const = 0;
    // Whether the current tool is the pointer and is dragging.
    [[nodiscard]] virtual bool IsPointerDragging() const = 0;
};

} // namespace qs
