#pragma once

#include <string_view>

namespace qs {

enum class StemOrientation : int {
    Down = 0,
    Up = 1,
};

// "Up" gives Up; any other text, "Down" among them, gives Down.
inline StemOrientation OrientationFromName(std::string_view name)
{
    return name == "Up" ? StemOrientation::Up : StemOrientation::Down;
}

} // namespace qs
