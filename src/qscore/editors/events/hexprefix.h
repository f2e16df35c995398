#pragma once

#include <string_view>

namespace qs::dlg {

// Whether a typed number begins "0x" or "0X" with something after it.
[[nodiscard]] constexpr bool HasHexPrefix(std::string_view text)
{
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

} // namespace qs::dlg
