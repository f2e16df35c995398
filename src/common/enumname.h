#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace qs {

// The name of an enumeration value from a table indexed by the value; empty
// for a value outside the table, so a damaged number never reads past it.
template <typename Enum, std::size_t N>
std::string EnumName(Enum value, const std::array<const char*, N>& names)
{
    const auto index = static_cast<long long>(value);
    return index >= 0 && index < static_cast<long long>(N) ? names[static_cast<std::size_t>(index)] : "";
}

} // namespace qs
