#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qs::dlg {

// Whether a typed number begins "0x" or "0X" with something after it.
[[nodiscard]] constexpr bool HasHexPrefix(std::string_view text)
{
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// The value of a text made only of digits of the base (at least one), when it
// is no larger than the limit; nothing otherwise.
[[nodiscard]] std::optional<std::uint32_t> DigitsUpTo(std::string_view digits, int base, std::uint32_t limit);
// A hexadecimal number, "0x" allowed, no larger than the limit.
[[nodiscard]] std::optional<std::uint32_t> HexUpTo(std::string_view text, std::uint32_t limit);

} // namespace qs::dlg
