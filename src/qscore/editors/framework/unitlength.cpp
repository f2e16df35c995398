/*
 * Converts lengths between page units and the unit the user sees, dividing by the factor to show
 * and multiplying to store.
 */
#include "qscore/editors/framework/unitlength.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "common/rounding.h"
#include "qscore/context/ipagegeometry.h"

namespace qs::dlg {

double UnitFactor(const IPageGeometry& context)
{
    const double factor = context.GetActiveUnitsToQsUnits();
    return factor > 0 ? factor : 1.0;
}

std::string UnitLengthText(double stored, double factor) { return fmt::format("{:.2f}", stored / factor); }

std::optional<double> TypedUnitLength(std::string_view typed)
{
    // from_chars takes no plus sign.
    if (!typed.empty() && typed.front() == '+') typed.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    if (typed.empty() || error != std::errc{} || end != typed.data() + typed.size()) return std::nullopt;
    return value;
}

std::optional<int> ChangedUnitLength(const std::string& typed, const std::string& filled, double factor)
{
    // Compared as text, before any arithmetic: with a factor of 300, a stored 100 shows as "0.33",
    // which would come back as 99.
    if (typed == filled) return std::nullopt;
    const auto value = TypedUnitLength(typed);
    if (!value) return std::nullopt;
    return RoundHalfAwayFromZero(*value * factor);
}

double LargestStoredLength(double factor, double fieldLimit)
{
    const double stored = kLargestStoredNumber / (factor > 0 ? factor : 1.0);
    // Cut down, not rounded: with a factor of 300, 32767 gives 109.2233 and so 109.22, while
    // 109.23 would store 32769, past the limit.
    return std::min(fieldLimit, std::floor(stored * 100) / 100);
}

} // namespace qs::dlg
