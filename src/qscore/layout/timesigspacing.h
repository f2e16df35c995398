#pragma once

#include <optional>

#include "qscleancore/symbolindex.h"

namespace qs {

// What the layout and the page read of a time signature: its numbers decide
// the length of a bar and the width of its sign. The time signature keeps
// them here, so the bar arithmetic, the layout and the drawing read them
// without naming the marking or calling into it.
class TimeSigSpacing {
public:
    [[nodiscard]] int GetNumerator() const { return m_numerator; }
    [[nodiscard]] int GetDenominator() const { return m_denominator; }
    [[nodiscard]] bool IsAlternateDisplay() const { return m_isAlternateDisplay; }
    // The common-time or cut-time sign that stands for 4/4 or 2/2 when the
    // alternate display is on; otherwise the numbers are painted.
    [[nodiscard]] std::optional<SymbolIndex> GetSign() const
    {
        if (!m_isAlternateDisplay) return std::nullopt;
        if (m_numerator == 4 && m_denominator == 4) return SymbolIndex::TimeSigC;
        if (m_numerator == 2 && m_denominator == 2) return SymbolIndex::TimeSigCSplit;
        return std::nullopt;
    }

protected:
    TimeSigSpacing(int numerator, int denominator, bool isAlternateDisplay)
        : m_numerator(numerator),
          m_denominator(denominator),
          m_isAlternateDisplay(isAlternateDisplay)
    {}
    ~TimeSigSpacing() = default;
    TimeSigSpacing(const TimeSigSpacing&) = default;
    TimeSigSpacing& operator=(const TimeSigSpacing&) = default;

    int m_numerator;
    int m_denominator;
    bool m_isAlternateDisplay;
};

} // namespace qs
