/*
 * Converts numbers to and from the text of dialog fields, in two manners. The lenient readers go
 * through ReadWhole, which stops at the first character that is no digit and keeps what it has, so
 * they return a number for any text. The strict ones build on WholeNumber and refuse text with
 * anything left over.
 */
#include "qscore/editors/framework/numbertext.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "common/parsehelpers.h"

namespace qs::dlg {
namespace {

int DigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 lies above the bases used here, so the single test against the base rejects both foreign
    // characters and digits too large for it.
    return 99;
}

bool HasHexDigitsPrefix(std::string_view text)
{
    // The third character must be a digit too; "0xg" therefore has no prefix and reads as 0,
    // stopping at the x.
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && DigitValue(text[2]) < 16;
}

// Reads like the C library's string-to-long: spaces, a sign, then digits of
// the base (0 = from the prefix); saturates instead of overflowing.
long long ReadWhole(std::string_view text, int base)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if ((base == 0 || base == 16) && HasHexDigitsPrefix(text)) {
        base = 16;
        text.remove_prefix(2);
    } else if (base == 0) {
        // A leading zero means octal: "010" gives 8, and "09" gives 0 because 9 ends the number.
        base = (!text.empty() && text.front() == '0') ? 8 : 10;
    }
    // One more than INT_MAX is the magnitude of INT_MIN, so "-2147483648" is read exactly. Capping
    // at each digit keeps the product well within long long.
    constexpr long long limit = static_cast<long long>(INT_MAX) + 1;
    long long value = 0;
    for (const char c : text) {
        const int digit = DigitValue(c);
        if (digit >= base) break;
        value = std::min(value * base + digit, limit);
    }
    return negative ? -value : value;
}

} // namespace

std::string NumberText(int value) { return fmt::format("{}", value); }

int ParseNumberText(std::string_view text)
{
    const long long value = ReadWhole(text, 0);
    // A positive value may arrive as 2147483648 and is brought down to INT_MAX here.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::optional<long long> WholeNumber(std::string_view text)
{
    text = TrimSpace(text);
    // from_chars accepts a minus sign but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // One sign only: "+-5" is no number.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must have used the whole text: "12a" stops early and is refused, as is a value too
    // large for long long.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> NumberFieldValue(std::string_view text)
{
    // A blank field counts as 0, while "abc" gives no value.
    if (TrimSpace(text).empty()) return 0;
    const auto value = WholeNumber(text);
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

std::expected<int, std::string> NumberFieldWithin(std::string_view text, int limit, std::string_view rangeMessage)
{
    const auto value = NumberFieldValue(text);
    if (!value) return std::unexpected(kNotAWholeNumber);
    // Both ends are allowed: limit 10 accepts -10 to 10.
    if (*value < -limit || *value > limit) return std::unexpected(std::string(rangeMessage));
    return *value;
}

std::string MidiByteText(int value, bool hex)
{
    return hex ? fmt::format("0x{:02X}", value) : fmt::format("{}", value);
}

int ParseMidiByte(std::string_view text, bool hex)
{
    // The cast keeps the low eight bits, so "300" gives 44 and "-1" gives 255. With hex set, "10"
    // is 16 even without a prefix.
    return static_cast<int>(static_cast<std::uint8_t>(ReadWhole(text, hex ? 16 : 0)));
}

} // namespace qs::dlg
