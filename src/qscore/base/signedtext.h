#pragma once

#include <string_view>

namespace qs {

// Whether a typed value starts with a sign, which makes it a change of the
// value it edits rather than the value itself.
[[nodiscard]] constexpr bool IsSigned(std::string_view text)
{
    return !text.empty() && (text.front() == '+' || text.front() == '-');
}

} // namespace qs
