/*
 * Reads a signed whole number from the front of a text and ignores whatever follows the digits, so
 * "12ab" gives 12.
 */
#include "qscore/editors/validators/leadingnumber.h"

#include <charconv>

namespace qs::dlg {

std::optional<long long> LeadingNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    (void)end;
    // Keeping the magnitude within long long makes both the cast and the negation exact.
    if (error != std::errc{} || magnitude > 9'223'372'036'854'775'807ULL) return std::nullopt;
    const auto value = static_cast<long long>(magnitude);
    return negative ? -value : value;
}

} // namespace qs::dlg
