#pragma once

#include <array>
#include <string>
#include <string_view>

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

// The dots of that name, compared exactly; None for any other text.
inline Dot DotFromName(std::string_view name)
{
    for (const Dot value : {Dot::Single, Dot::Double}) {
        if (ToString(value) == name) return value;
    }
    return Dot::None;
}

} // namespace qs
