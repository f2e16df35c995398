#pragma once

#include <string>
#include <string_view>

namespace qs::architecture {

// The text with its comments and the insides of its string and character
// literals blanked out, line breaks kept: what a scan for calls reads.
[[nodiscard]] std::string WithoutComments(std::string_view text);

} // namespace qs::architecture
