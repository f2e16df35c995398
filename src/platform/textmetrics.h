#pragma once

namespace platform {

// Measures of the font selected in a Dc, in logical units.
struct TextMetrics {
    int height{}; // ascent + descent
    int ascent{};
    int descent{};
    int internalLeading{};
    int externalLeading{};
    int aveCharWidth{};
    int maxCharWidth{};

    friend constexpr bool operator==(const TextMetrics&, const TextMetrics&) = default;
};

} // namespace platform
