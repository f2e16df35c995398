/*
 * Reads window places from the configuration and clamps each coordinate before a caller sees it.
 */
#include "qscore/context/storedgeometry.h"

#include <algorithm>

#include "qscore/context/iconfig.h"

namespace qs {
namespace {

// 2000000 becomes 1048576 and -2000000 becomes -1048576; values between those limits pass
// unchanged.
int Near(int coordinate) { return std::clamp(coordinate, -kFarthestStoredCoordinate, kFarthestStoredCoordinate); }

} // namespace

geom::Point<int> ReadStoredPoint(const IConfig& config, const std::string& key, const geom::Point<int>& def)
{
    const auto point = config.GetPoint(key, def);
    // The caller's default is clamped as well when it is what comes back.
    return {Near(point.x), Near(point.y)};
}

geom::Rect<int> ReadStoredRect(const IConfig& config, const std::string& key, const geom::Rect<int>& def)
{
    const auto rect = config.GetRect(key, def);
    // Each edge is clamped by itself, so a rectangle wholly beyond the limit, such as left 2000000
    // and right 2000500, ends with no width.
    return {Near(rect.left), Near(rect.top), Near(rect.right), Near(rect.bottom)};
}

} // namespace qs
