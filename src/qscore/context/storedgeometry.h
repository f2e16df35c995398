#pragma once

#include <string>

#include "common/geom/point.h"
#include "common/geom/rect.h"

namespace qs {

class IConfig;

// Window places kept in the configuration. The file is the user's and any int
// may stand in it, so each coordinate read is brought within a range that no
// screen reaches: sums and differences of such coordinates, and of them and a
// widget's size, cannot overflow.
inline constexpr int kFarthestStoredCoordinate = 1 << 20;

[[nodiscard]] geom::Point<int> ReadStoredPoint(const IConfig& config, const std::string& key,
                                               const geom::Point<int>& def);
[[nodiscard]] geom::Rect<int> ReadStoredRect(const IConfig& config, const std::string& key, const geom::Rect<int>& def);

} // namespace qs
