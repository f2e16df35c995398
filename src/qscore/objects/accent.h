#pragma once

#include <array>
#include <string>

#include "common/enumname.h"

namespace qs {

// The accent drawn on a note; stored in song files.
enum class Accent : int {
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
    static constexpr std::array<const char*, 7> kNames{"Invalid", "None", "Staccato", "Staccatissimo", "Martelato", "Marcato", "Tenuto"};
    return EnumName(value, kNames);
}

} // namespace qs
