#pragma once

#include <cstdint>
#include <numeric>

namespace qs::io {

// Converts file ticks to song ticks at the exact ratio of the song's crotchet
// to the file's, so that a beat of the file is a beat of the song whatever
// the two tick units. Where the file's divides the song's (every file this
// program writes, and the old ones of 48 ticks) the ratio is the whole
// quotient, as files have always been read.
struct TickScale {
    std::int64_t numerator{1};
    std::int64_t denominator{1};

    static constexpr TickScale For(int crotchet, int division)
    {
        if (division <= 0 || crotchet <= 0) return {};
        const int common = std::gcd(crotchet, division);
        return {crotchet / common, division / common};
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
