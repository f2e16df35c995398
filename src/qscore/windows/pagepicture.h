#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/geom/rect.h"
#include "common/geom/size.h"

namespace platform {
class Dc;
}

namespace qs {

class DisplayList;

// The area of the page the selected objects' display objects take, with the
// gap (page units) around it; nothing when no selected object is shown.
[[nodiscard]] std::optional<geom::Rect<int>> SelectionArea(DisplayList& list, int gap);

// Maps an area of the page (page units) onto the device's extent, stretched
// to fill it, so that the area's corner is the device's origin.
void MapAreaOnto(platform::Dc& dc, const geom::Rect<int>& area, geom::Size<int> device);

// A PNG of an area of the page (page units) as the display list draws it, at
// twice the screen's 96 dots an inch, scaled down evenly where a side would
// be larger than a picture that other programs take.
[[nodiscard]] std::vector<std::uint8_t> PagePicture(DisplayList& list, const geom::Rect<int>& area);

} // namespace qs
