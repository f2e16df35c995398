#pragma once

#include <array>
#include <string>

#include "common/enumname.h"

namespace qs {

// What a print run puts on paper.
enum class PrintFlag : int {
    Nothing = 0,
    MidiData = 1,
    All = 2,
};

inline std::string ToString(PrintFlag value)
{
    static constexpr std::array<const char*, 3> kNames{"Nothing", "MidiData", "All"};
    return EnumName(value, kNames);
}

} // namespace qs
