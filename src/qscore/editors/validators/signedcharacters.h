#pragma once

#include <string>

namespace qs::dlg {

// The characters a number field accepts: the base set, a minus only where the
// range goes below zero and a plus only where it goes above.
template <class T>
std::string SignedCharacters(std::string base, T min, T max)
{
    if (min < T{}) base += '-';
    if (max > T{}) base += '+';
    return base;
}

} // namespace qs::dlg
