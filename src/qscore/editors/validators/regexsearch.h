#pragma once

#include <string>

namespace qs::dlg {

// Whether any part of the text matches the ECMAScript pattern; a pattern
// that does not compile matches nothing.
[[nodiscard]] bool RegexSearch(const std::string& pattern, const std::string& text);

} // namespace qs::dlg
