#pragma once

#include <array>
#include <string>

#include "common/enumname.h"

namespace qs {

// A note value, from the shortest; Invalid marks no value.
enum class NoteType : int {
    HemiDemiSemiQuaver = 0,
    DemiSemiQuaver = 1,
    SemiQuaver = 2,
    Quaver = 3,
    Crotchet = 4,
    Minim = 5,
    Semibreve = 6,
    Breve = 7,
    Invalid = 8,
};

inline std::string ToString(NoteType value)
{
    static constexpr std::array<const char*, 9> kNames{
        "HemiDemiSemiQuaver", "DemiSemiQuaver", "SemiQuaver", "Quaver", "Crotchet", "Minim",
        "Semibreve",          "Breve",          "Invalid"};
    return EnumName(value, kNames);
}

} // namespace qs
