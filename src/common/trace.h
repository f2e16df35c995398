#pragma once

#include <string_view>

namespace qs::debug {

// Reports an inconsistency that drawing or display-object code stepped over,
// as a warning carrying the caller's place: Trace(__FILE__, "Draw", "x is not valid ", __LINE__).
void Trace(std::string_view file, std::string_view function, std::string_view message, int line);

} // namespace qs::debug
