#include "qscore/editors/framework/unitlength.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/rounding.h"
#include "qscore/context/ipagegeometry.h"

namespace qs::dlg {

double UnitFactor(const IPageGeometry& context)
{
    const double factor = context.GetActiveUnitsToQsUnits();
    return factor > 0 ? factor : 1.0;
}

std::string UnitLengthText(double stored, double factor) { return fmt::format("{:.2f}", stored / factor); }

std::optional<int> ChangedUnitLength(const std::string& typed, const std::string& filled, double factor)
{
    if (typed == filled) return std::nullopt;
    // from_chars takes no plus sign.
    const char* begin = typed.data() + (!typed.empty() && typed.front() == '+' ? 1 : 0);
    double value = 0;
    std::from_chars(begin, typed.data() + typed.size(), value);
    return RoundHalfAwayFromZero(value * factor);
}

double LargestStoredLength(double factor, double fieldLimit)
{
    const double stored = kLargestStoredNumber / (factor > 0 ? factor : 1.0);
    return std::min(fieldLimit, std::floor(stored * 100) / 100);
}

} // namespace qs::dlg
