#pragma once

#include <array>
#include <string>

#include "common/enumname.h"

namespace qs {

// Whether the cursor snaps to ruler divisions.
enum class Snap : int {
    Off = 0,
    On = 1,
};

inline std::string ToString(Snap value)
{
    static constexpr std::array<const char*, 2> kNames{"Off", "On"};
    return EnumName(value, kNames);
}

} // namespace qs
