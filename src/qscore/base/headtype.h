#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/enumname.h"

namespace qs {

// The kind of a note head.
enum class HeadType : std::uint8_t {
    Invalid = 0,
    Normal = 1,
    Drum = 2,
};

inline std::string ToString(HeadType value)
{
    static constexpr std::array<const char*, 3> kNames{"Invalid", "Normal", "Drum"};
    return EnumName(value, kNames);
}

// The head of that name, compared exactly; Invalid for any other text.
inline HeadType HeadTypeFromName(std::string_view name)
{
    for (const HeadType value : {HeadType::Normal, HeadType::Drum}) {
        if (ToString(value) == name) return value;
    }
    return HeadType::Invalid;
}

} // namespace qs
