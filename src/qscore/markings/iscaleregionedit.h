#pragma once

#include "qscore/base/scaleregionappliesto.h"
#include "qscore/layout/scaleregionspacing.h"

namespace qs {

// What the Custom Space dialog reads and changes on its region, so that its
// editor compiles without the markings. The region answers it.
class IScaleRegionEdit {
public:
    virtual ~IScaleRegionEdit() = default;

    // What the region spaces the music by, as the layout reads it.
    [[nodiscard]] virtual const ScaleRegionSpacing& Spacing() const = 0;
    // Each records an undo copy and announces the change.
    virtual void SetFactor(int factor) = 0;
    virtual void SetIsRelative(bool isRelative) = 0;
    virtual void SetAppliesTo(ScaleRegionAppliesTo appliesTo) = 0;
};

} // namespace qs
