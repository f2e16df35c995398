#pragma once

#include <array>
#include <string>
#include <string_view>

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

// The note value of that name, compared exactly; Invalid for any other text.
inline NoteType NoteTypeFromName(std::string_view name)
{
    for (int value = static_cast<int>(NoteType::HemiDemiSemiQuaver); value <= static_cast<int>(NoteType::Breve);
         ++value) {
        if (ToString(static_cast<NoteType>(value)) == name) return static_cast<NoteType>(value);
    }
    return NoteType::Invalid;
}

} // namespace qs
