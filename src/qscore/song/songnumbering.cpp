/*
 * Answers two separate questions from one set of bar-number settings: whether a bar gets a number,
 * and which number it shows. Both take the bar counted from 1 at the start of the song, and
 * neither asks the other, so a bar can be numbered and still print nothing. A custom list stays as
 * text and is parsed anew for each bar that is checked against it.
 */
#include "qscore/song/songnumbering.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/parsehelpers.h"
#include "qscore/context/iconfig.h"

namespace qs {

namespace {

int BarListNumber(std::string_view part) { return part == "end" ? INT_MAX : ReadIntOrZero(part); }

BarRange FieldRange(std::string_view field)
{
    // "8-12" gives (8, 12) and a lone "5" gives (5, 5); parts after the second are ignored.
    const auto parts = SplitAny(field, "-.");
    if (parts.empty()) return {0, 0};
    const int first = BarListNumber(parts[0]);
    return {first, parts.size() > 1 ? BarListNumber(parts[1]) : first};
}

bool IsListed(const std::vector<BarRange>& ranges, int bar)
{
    return std::ranges::any_of(ranges, [bar](const BarRange& r) { return r.first <= bar && bar <= r.second; });
}

} // namespace

SongNumbering::SongNumbering(const IConfig& config)
    : startBarNumber(config.GetInt("Defaults.StartBarNumber", 1)),
      numberFromBar(config.GetInt("Defaults.NumberFromBar", 1)),
      barNumberType(BarNumberTypeFromText(config.GetString("Defaults.BarNumberType", "All"))),
      barNumberInterval(config.GetInt("Defaults.BarNumberInterval", 1)),
      customBarNumbers(config.GetString("Defaults.CustomBarNumbers", "")),
      showLeftBarLine(config.GetBool("Defaults.AlwaysShowLeftBarLine", true)),
      showRightBarLine(config.GetBool("Defaults.AlwaysShowRightBarLine", true)),
      staveFontSize(config.GetInt("Display.StaveFontSize", 199)),
      graceFontSize(config.GetInt("Display.GraceFontSize", 50)),
      startPageNumber(config.GetInt("Display.StartPageNumber", 1))
{}

std::vector<BarRange> SplitFields(std::string_view customBarNumbers)
{
    std::vector<BarRange> ranges;
    for (const std::string_view field : SplitAny(customBarNumbers, ", ;:\t")) ranges.push_back(FieldRange(field));
    return ranges;
}

bool IsBarNumbered(const SongNumbering& numbering, int barCount, bool lineStart)
{
    if (barCount < numbering.numberFromBar) return false;
    switch (numbering.barNumberType) {
    case BarNumberType::All:
        return true;
    case BarNumberType::First:
        return lineStart;
    // Counted from bar 1 and not from the first numbered bar: an interval of 4 numbers bars 1, 5
    // and 9.
    case BarNumberType::EveryN:
        // An interval below 1 (from an old file or a hand-edited setting) numbers every bar.
        return (barCount - 1) % std::max(numbering.barNumberInterval, 1) == 0;
    case BarNumberType::Custom:
        return IsListed(SplitFields(numbering.customBarNumbers), barCount);
    default:
        return false;
    }
}

std::optional<int> PrintedBarNumber(const SongNumbering& numbering, int barCount)
{
    // Widened before adding, since a large start number plus the bar count could overflow an int.
    // A start number of 0 gives bar 1 nothing and bar 2 the number 1.
    const std::int64_t shown = std::int64_t{numbering.startBarNumber} + barCount - 1;
    if (shown < 1 || shown > INT_MAX) return std::nullopt;
    return static_cast<int>(shown);
}

} // namespace qs
