/*
 * Turns bar number types into text and back through one table, whose row order has to match the
 * enum's values.
 */
#include "qscore/song/barnumbertype.h"

#include <array>

namespace qs {

namespace {

// Row i is the type i.
constexpr std::array<std::string_view, 5> kTexts{"None", "All", "First", "EveryN", "Custom"};

} // namespace

BarNumberType BarNumberTypeFromText(std::string_view text)
{
    // "First" is found in row 2 and gives First; "first" matches no row.
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        if (kTexts[i] == text) return BarNumberType{static_cast<int>(i)};
    }
    return BarNumberType::None;
}

std::string BarNumberTypeText(BarNumberType type)
{
    const int value = static_cast<int>(type);
    // A cast can put any int in the enum, so the range is checked before indexing.
    if (value < 0 || value >= static_cast<int>(kTexts.size())) return "None";
    return std::string(kTexts[static_cast<std::size_t>(value)]);
}

} // namespace qs
