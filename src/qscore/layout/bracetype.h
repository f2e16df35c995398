#pragma once

#include <string>

namespace qs {

// How a stave is joined to the stave shown above it. Stored in song files.
enum class BraceType : int {
    Curly = 0,
    Square = 1,
};

// "Curly" or "Square"; empty for a damaged value.
[[nodiscard]] std::string BraceTypeName(BraceType type);

} // namespace qs
