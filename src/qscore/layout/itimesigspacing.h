#pragma once

#include <optional>

#include "qscleancore/symbolindex.h"

namespace qs {

// What the layout and the page read of a time signature: its numbers decide
// the length of a bar and the width of its sign. The time signature answers
// it, so the bar arithmetic, the layout and the drawing need not name the
// marking.
class ITimeSigSpacing {
public:
    virtual ~ITimeSigSpacing() = default;

    [[nodiscard]] virtual int GetNumerator() const = 0;
    [[nodiscard]] virtual int GetDenominator() const = 0;
    // The common-time or cut-time sign drawn in place of the numbers, when
    // the signature shows one.
    [[nodiscard]] virtual std::optional<SymbolIndex> GetSign() const = 0;
};

} // namespace qs
