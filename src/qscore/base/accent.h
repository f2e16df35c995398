#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/enumname.h"

namespace qs {

// The accent drawn on a note; stored in song files.
enum class Accent : std::uint8_t {
    Invalid = 0,
    None = 1,
    Staccato = 2,
    Staccatissimo = 3,
    Martelato = 4,
    Marcato = 5,
    Tenuto = 6,
};

inline std::string ToString(Accent value)
{
    static constexpr std::array<const char*, 7> kNames{"Invalid",   "None",    "Staccato", "Staccatissimo",
                                                       "Martelato", "Marcato", "Tenuto"};
    return EnumName(value, kNames);
}

// The accent of that name, compared exactly; Invalid for any other text.
inline Accent AccentFromName(std::string_view name)
{
    for (int value = static_cast<int>(Accent::None); value <= static_cast<int>(Accent::Tenuto); ++value) {
        if (ToString(static_cast<Accent>(value)) == name) return static_cast<Accent>(value);
    }
    return Accent::Invalid;
}

} // namespace qs
