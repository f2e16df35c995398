#pragma once

#include "qscore/base/scaleregionappliesto.h"

namespace qs {

// What the layout reads of a custom-space region: the width factor it spaces
// the music by, absolute or as a percentage of the global one, and how far it
// lasts. The region keeps them here, so the layout reads them without naming
// the marking or calling into it.
class ScaleRegionSpacing {
public:
    [[nodiscard]] int GetFactor() const { return m_factor; }
    [[nodiscard]] bool GetIsRelative() const { return m_isRelative; }
    [[nodiscard]] ScaleRegionAppliesTo GetAppliesTo() const { return m_appliesTo; }

protected:
    ScaleRegionSpacing(int factor, bool isRelative, ScaleRegionAppliesTo appliesTo)
        : m_factor(factor),
          m_isRelative(isRelative),
          m_appliesTo(appliesTo)
    {}
    ~ScaleRegionSpacing() = default;
    ScaleRegionSpacing(const ScaleRegionSpacing&) = default;
    ScaleRegionSpacing& operator=(const ScaleRegionSpacing&) = default;

    int m_factor;
    bool m_isRelative;
    ScaleRegionAppliesTo m_appliesTo;
};

} // namespace qs
