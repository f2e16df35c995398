#pragma once

#include <string>
#include <string_view>

namespace qs {

// Which bars carry a printed bar number.
enum class BarNumberType : int {
    None = 0,
    All = 1,
    First = 2,  // the first bar of each line
    EveryN = 3, // every barNumberInterval-th bar
    Custom = 4, // the bars of the custom list
};

// "All", "First", "EveryN", "Custom" compared exactly; anything else is None.
BarNumberType BarNumberTypeFromText(std::string_view text);
// The text BarNumberTypeFromText reads back; "None" for any other value.
std::string BarNumberTypeText(BarNumberType type);

} // namespace qs
