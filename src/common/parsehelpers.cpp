/*
 * Reads integers from the start of a text and cuts texts into parts. ScanIntegerText finds the
 * sign and the digits, and ReadIntPrefix turns them into a range-checked int. Its callers differ
 * in how they report failure: StoiChecked and StolChecked throw, while ReadIntOrZero returns a
 * substitute value. The text views handed out point into the caller's text, which must outlive
 * them.
 */
#include "common/parsehelpers.h"

#include <climits>
#include <cstdint>
#include <stdexcept>

namespace qs {

int DigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Larger than base 10 or 16, so IsDigitOf turns the character away in both.
    return 99;
}

namespace {

bool IsDigitOf(char c, int base) { return DigitValue(c) < base; }

} // namespace

IntegerText ScanIntegerText(std::string_view text, int base)
{
    std::size_t i = text.find_first_not_of(kWhiteSpace);
    if (i == std::string_view::npos) return {};
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    // "0x" counts as a prefix only when a hex digit follows; otherwise the 0 is the number.
    if (base == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        IsDigitOf(text[i + 2], 16)) {
        i += 2;
    }
    const std::size_t first = i;
    while (i < text.size() && IsDigitOf(text[i], base)) ++i;
    if (i == first) return {};
    // The end counts from the start of the whole text, sign and prefix included: "-0x1F" in base
    // 16 gives the digits "1F" and the end 5.
    return {negative, text.substr(first, i - first), i};
}

std::expected<IntPrefix, IntParseError> ReadIntPrefix(std::string_view text, int base)
{
    const IntegerText number = ScanIntegerText(text, base);
    if (number.digits.empty()) return std::unexpected(IntParseError::NoNumber);
    // INT_MIN has one more unit than INT_MAX.
    const std::int64_t limit = number.negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t magnitude = 0;
    for (const char c : number.digits) {
        magnitude = magnitude * base + DigitValue(c);
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is. 2147483648 passes only with a minus sign.
        if (magnitude > limit) return std::unexpected(IntParseError::OutOfRange);
    }
    const std::int64_t value = number.negative ? -magnitude : magnitude;
    return IntPrefix{static_cast<int>(value), number.end};
}

namespace {

int ReadIntOrThrow(std::string_view text, std::size_t* end, int base, const char* invalidText,
                   const char* outOfRangeText)
{
    const auto result = ReadIntPrefix(text, base);
    if (!result) {
        if (result.error() == IntParseError::NoNumber) throw std::invalid_argument(invalidText);
        throw std::out_of_range(outOfRangeText);
    }
    // Reached only on success, so a failed read leaves the caller's end as it was.
    if (end != nullptr) *end = result->end;
    return result->value;
}

} // namespace

int StoiChecked(std::string_view text, std::size_t* end, int base)
{
    return ReadIntOrThrow(text, end, base, kInvalidStoiArgument, kStoiOutOfRange);
}

// Keeps to the range of int, as StoiChecked does, and throws with its own texts.
int StolChecked(std::string_view text, std::size_t* end, int base)
{
    return ReadIntOrThrow(text, end, base, kInvalidStolArgument, kStolOutOfRange);
}

int ReadIntOrZero(std::string_view text)
{
    const auto result = ReadIntPrefix(text);
    if (result) return result->value;
    if (result.error() == IntParseError::NoNumber) return 0;
    // The error carries no sign, so the text is scanned again to choose the limit: "-9999999999"
    // gives INT_MIN.
    return ScanIntegerText(text).negative ? INT_MIN : INT_MAX;
}

void ThrowInvalidBitsetChar() { throw std::invalid_argument(kInvalidBitsetChar); }

void ThrowInvalidMapKey() { throw std::out_of_range(kInvalidMapKey); }

std::string_view TrimSpace(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitAny(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t stop = text.find_first_of(separators, start);
        if (stop == std::string_view::npos) stop = text.size();
        // Empty parts are dropped: "a,,b" split at "," gives "a" and "b".
        if (stop > start) parts.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return parts;
}

} // namespace qs
