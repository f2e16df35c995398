#pragma once

#include <array>
#include <string>

#include "common/enumname.h"

namespace qs {

// Whether an edit in progress touches one object (Current) or many (Selected);
// bulk operations set Selected so that per-note upkeep can wait until they end.
enum class EditMode : int {
    Null = 0,
    Current = 1,
    Selected = 2,
};

inline std::string ToString(EditMode value)
{
    static constexpr std::array<const char*, 3> kNames{"Null", "Current", "Selected"};
    return EnumName(value, kNames);
}

} // namespace qs
