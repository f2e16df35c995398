#pragma once

namespace qs {

// An editing tool as drawing sees it: which tool it is and whether it is in
// the middle of dragging something.
class IMusicTool {
public:
    static constexpr int kPointer = 1;

    virtual ~IMusicTool() = default;

    [[nodiscard]] virtual int GetToolType() const = 0;
    [[nodiscard]] virtual bool IsDragging() const = 0;
};

} // namespace qs
