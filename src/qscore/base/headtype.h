#pragma once

#include <array>
#include <string>

#include "common/enumname.h"

namespace qs {

// The kind of a note head.
enum class HeadType : int {
    Invalid = 0,
    Normal = 1,
    Drum = 2,
};

inline std::string ToString(HeadType value)
{
    static constexpr std::array<const char*, 3> kNames{"Invalid", "Normal", "Drum"};
    return EnumName(value, kNames);
}

} // namespace qs
