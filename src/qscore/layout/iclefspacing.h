#pragma once

#include "qscore/base/cleftype.h"

namespace qs {

// What the layout reads of a clef: which clef it is, for where middle C lies
// on its stave, and the scale it is drawn at, for the room it takes on a line.
// The clef answers it, so the layout places and spaces clefs without naming
// the marking.
class IClefSpacing {
public:
    virtual ~IClefSpacing() = default;

    [[nodiscard]] virtual ClefType GetClefType() const = 0;
    // As stored; the drawing keeps it within the limits of base/clefscale.h.
    [[nodiscard]] virtual int GetScalePercent() const = 0;
};

} // namespace qs
