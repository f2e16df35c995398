#pragma once

#include "common/geom/point.h"
#include "common/geom/rect.h"

namespace qs {

// Whether the pick square around a click holds a point. Edges included: the
// square is small and a point on its border is a hit.
[[nodiscard]] constexpr bool PickAreaEncloses(const geom::Rect<int>& pickArea, geom::Point<int> point)
{
    return pickArea.left <= point.x && point.x <= pickArea.right && pickArea.top <= point.y &&
           point.y <= pickArea.bottom;
}

} // namespace qs
