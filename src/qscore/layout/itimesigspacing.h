#pragma once

namespace qs {

// What the layout reads of a time signature: its numbers decide the length of
// a bar and the width of its sign. The time signature answers it, so the bar
// arithmetic and the layout need not name the marking.
class ITimeSigSpacing {
public:
    virtual ~ITimeSigSpacing() = default;

    [[nodiscard]] virtual int GetNumerator() const = 0;
    [[nodiscard]] virtual int GetDenominator() const = 0;
};

} // namespace qs
