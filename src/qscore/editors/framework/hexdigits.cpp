/*
 * Reads unsigned numbers strictly: one character that is no digit of the base refuses the whole
 * text.
 */
#include "qscore/editors/framework/hexdigits.h"

#include "common/parsehelpers.h"

namespace qs::dlg {

std::optional<std::uint32_t> DigitsUpTo(std::string_view digits, int base, std::uint32_t limit)
{
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c);
        if (digit >= base) return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        // Testing after each digit keeps the 64-bit value from overflowing on long input. With
        // limit 255, "100" in base 16 fails at its third digit.
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::uint32_t> HexUpTo(std::string_view text, std::uint32_t limit)
{
    if (HasHexPrefix(text)) text.remove_prefix(2);
    return DigitsUpTo(text, 16, limit);
}

} // namespace qs::dlg
