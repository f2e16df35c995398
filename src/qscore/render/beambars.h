#pragma once

#include <vector>

#include "common/musictypes.h"

namespace qs {

// Which bars a beam draws between its stems: full bars as many as two
// neighbouring stems both have tails, and short stubs for the tails one stem
// has beyond its neighbours, pointing right from a stem on the beat and left
// otherwise.
class BeamBars {
public:
    // One stem under the beam (a chord's notes share one).
    struct Stem {
        int x{0};
        int tails{0};
        Tick tick{0};
        Tick duration{0};
        // Whether this stem's stubs are left out.
        bool stubsHidden{false};
    };
    // `count` bars from one x to another.
    struct Run {
        int count{0};
        int fromX{0};
        int toX{0};
        friend bool operator==(const Run&, const Run&) = default;
    };

    // In drawing order; stubs are at most 3/2 of the line gap long.
    [[nodiscard]] static std::vector<Run> Plan(const std::vector<Stem>& stems, int lineGap);
};

} // namespace qs
