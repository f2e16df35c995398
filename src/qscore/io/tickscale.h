#pragma once

#include <cstdint>

namespace qs::io {

// Converts file ticks to song ticks. A division up to the crotchet length
// scales by the whole quotient, as files have always been read; a finer
// division scales by the exact ratio so that its ticks do not all become 0.
struct TickScale {
    std::int64_t numerator{1};
    std::int64_t denominator{1};

    static constexpr TickScale For(int crotchet, int division)
    {
        if (division <= 0 || crotchet <= 0) return {};
        if (division <= crotchet) return {crotchet / division, 1};
        return {crotchet, division};
    }
    // Truncated toward zero.
    [[nodiscard]] constexpr std::int64_t Apply(std::int64_t value) const { return value * numerator / denominator; }
    // Halves away from zero.
    [[nodiscard]] constexpr std::int64_t ApplyRounded(std::int64_t value) const
    {
        const std::int64_t scaled = value * numerator * 2 / denominator;
        return scaled >= 0 ? (scaled + 1) / 2 : (scaled - 1) / 2;
    }
};

} // namespace qs::io
