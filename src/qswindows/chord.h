#pragma once

#include "common/geom/point.h"

namespace qs::win {

// A line given by its two ends, in the order drawn: a tie's or slur's chord,
// a beam line, a drag line.
struct Chord {
    int x1{};
    int y1{};
    int x2{};
    int y2{};

    constexpr geom::Point<int> Start() const { return {x1, y1}; }
    constexpr geom::Point<int> End() const { return {x2, y2}; }
    friend constexpr bool operator==(const Chord&, const Chord&) = default;
};

} // namespace qs::win
