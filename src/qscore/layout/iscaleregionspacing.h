#pragma once

#include "qscore/base/scaleregionappliesto.h"

namespace qs {

// What the layout reads of a custom-space region: the width factor it spaces
// the music by, absolute or as a percentage of the global one, and how far it
// lasts. The region answers it, so the layout need not name the marking.
class IScaleRegionSpacing {
public:
    virtual ~IScaleRegionSpacing() = default;

    [[nodiscard]] virtual int GetFactor() const = 0;
    [[nodiscard]] virtual bool GetIsRelative() const = 0;
    [[nodiscard]] virtual ScaleRegionAppliesTo GetAppliesTo() const = 0;
};

} // namespace qs
