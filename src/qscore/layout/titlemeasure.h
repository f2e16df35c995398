#pragma once

#include <functional>
#include <string>

#include "common/geom/size.h"

namespace qs {

class IFont;

// Measures a stave title in a font on the device the page is laid out for,
// so that the line's left indent matches what will be drawn.
using TitleMeasure = std::function<geom::Size<int>(const IFont*, const std::string&)>;

} // namespace qs
