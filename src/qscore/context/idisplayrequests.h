#pragma once

namespace qs {

// What the areas of the core ask of the current tool, which the program's
// context owns: asking here spares them an include of the tools area. A
// change the page must show goes out as a notice (SignalType), never through
// here.
class IDisplayRequests {
public:
    virtual ~IDisplayRequests() = default;

    // Whether the current tool is the pointer and is dragging.
    [[nodiscard]] virtual bool IsPointerDragging() const = 0;
};

} // namespace qs
