#pragma once

#include "qscore/context/ipagegeometry.h"

namespace qs {

// A note head is 1.3 line gaps wide: whatever sets the line gap sets the
// head width again from it.
inline constexpr double kHeadWidthPerLineGap = 1.3;

inline void FitHeadWidthToLineGap(IPageGeometry& geometry)
{
    geometry.SetHeadWidth(static_cast<int>(geometry.GetLineGap() * kHeadWidthPerLineGap));
}

} // namespace qs
