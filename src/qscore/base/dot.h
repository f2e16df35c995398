#pragma once

#include <array>
#include <string>

#include "common/enumname.h"

namespace qs {

// The dots after a note value.
enum class Dot : int {
    None = 0,
    Single = 1,
    Double = 2,
};

inline std::string ToString(Dot value)
{
    static constexpr std::array<const char*, 3> kNames{"None", "Single", "Double"};
    return EnumName(value, kNames);
}

} // namespace qs
