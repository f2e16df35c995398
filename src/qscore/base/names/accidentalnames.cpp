/*
 * Converts accidentals to names and back through one table, whose order must follow the enumerator
 * values from 1.
 */
#include "qscore/base/names/accidentalnames.h"

#include <array>

namespace qs {

namespace {

// Row i is the accidental i + 1.
constexpr std::array<std::string_view, 6> kAccidentalNames{"None",    "Flat",       "Sharp",
                                                           "Natural", "DoubleFlat", "DoubleSharp"};

} // namespace

SharpOrFlat AccidentalFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kAccidentalNames.size(); ++i) {
        if (kAccidentalNames[i] == name) return SharpOrFlat{static_cast<int>(i) + 1};
    }
    return SharpOrFlat::None;
}

std::string AccidentalName(SharpOrFlat accidental)
{
    const int value = static_cast<int>(accidental);
    // Besides unknown values this keeps 0 out, which would wrap round in the unsigned subtraction
    // below and index far past the table.
    if (value < 1 || value > static_cast<int>(kAccidentalNames.size())) return "None";
    return std::string(kAccidentalNames[static_cast<std::size_t>(value) - 1]);
}

} // namespace qs
