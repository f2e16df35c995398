#pragma once

#include "common/musictypes.h"
#include "qscore/base/scaleregionappliesto.h"

namespace qs {

// A custom-space region as the ruler constructor spaces by it. When there is
// none the factor is 1, which spaces like a positive factor.
struct ScaleRegionSpace {
    bool found{false};
    ScaleRegionAppliesTo appliesTo{ScaleRegionAppliesTo::EndOfBar};
    int spaceFactor{1};
    Tick tick{0};

    friend bool operator==(const ScaleRegionSpace&, const ScaleRegionSpace&) = default;
};

} // namespace qs
