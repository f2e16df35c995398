/*
 * Checks and converts short number texts. ParseInt hands the reading to StoiChecked, and
 * ParseSignedFields finds the sign and the separator, then calls ParseInt on each part, so its
 * exceptions pass through to the caller.
 */
#include "common/numbertext.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/parsehelpers.h"

namespace qs {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool IsDigits(std::string_view text) { return std::ranges::all_of(text, IsDigit); }

bool IsPositiveNumber(std::string_view text)
{
    // The search for a character other than 0 also turns away the empty text, which IsDigits
    // accepts.
    return IsDigits(text) && text.find_first_not_of('0') != std::string_view::npos;
}

std::string SignedNumberText(int value) { return fmt::format("{:+}", value); }

int ParseInt(std::string_view text) { return StoiChecked(text); }

std::string FormatDouble(double value) { return fmt::format("{:.2f}", value); }

SignedFields ParseSignedFields(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        // Starts at 1 so that the leading sign is not taken for the separator: "+10-20" splits at
        // 3 into 10 and 20.
        const std::size_t p = text.find_first_of("+-:|/\\, ", 1);
        if (p == std::string_view::npos) {
            const int change = ParseInt(text);
            return {SignedFields::Relative, change, change};
        }
        return {SignedFields::SignedPair, ParseInt(text.substr(1, p - 1)), ParseInt(text.substr(p + 1))};
    }
    const std::size_t p = text.find_first_of("+-");
    if (p == std::string_view::npos) {
        const int value = ParseInt(text);
        return {SignedFields::Plain, value, value};
    }
    return {SignedFields::Pair, ParseInt(text.substr(0, p)), ParseInt(text.substr(p + 1))};
}

} // namespace qs
