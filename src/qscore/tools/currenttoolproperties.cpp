/*
 * Writes a time signature as text: 3, 4 and 0 give "3/4;0".
 */
#include "qscore/tools/currenttoolproperties.h"

#include <fmt/format.h>

namespace qs {

std::string CurrentToolProperties::TimeSigToString(int numerator, int denominator, int third)
{
    return fmt::format("{}/{};{}", numerator, denominator, third);
}

} // namespace qs
