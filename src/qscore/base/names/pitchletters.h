#pragma once

#include <string_view>

namespace qs {

// The letters of the natural notes from C, as pitch fields take and show them.
inline constexpr std::string_view kPitchLetters = "CDEFGAB";

} // namespace qs
