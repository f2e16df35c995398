#pragma once

#include "qscore/base/cleftype.h"

namespace qs {

// What the layout reads of a clef: which clef it is, for where middle C lies
// on its stave, and the scale it is drawn at, for the room it takes on a line.
// The clef keeps them here, so the layout reads them without naming the
// marking or calling into it while it lays lines out.
class ClefSpacing {
public:
    [[nodiscard]] ClefType GetClefType() const { return m_clef; }
    // As stored; the drawing keeps it within the limits of base/clefscale.h.
    [[nodiscard]] int GetScalePercent() const { return m_scalePercent; }

protected:
    ClefSpacing(ClefType clef, int scalePercent) : m_clef(clef), m_scalePercent(scalePercent) {}
    ~ClefSpacing() = default;
    ClefSpacing(const ClefSpacing&) = default;
    ClefSpacing& operator=(const ClefSpacing&) = default;

    ClefType m_clef;
    int m_scalePercent;
};

} // namespace qs
