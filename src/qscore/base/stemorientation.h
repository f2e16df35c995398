#pragma once

namespace qs {

enum class StemOrientation : int {
    Down = 0,
    Up = 1,
};

} // namespace qs
