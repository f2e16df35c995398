#pragma once

namespace qs {

// The page's units to an inch: a fiftieth of a millimetre each.
inline constexpr int kPageUnitsPerInch = 1270;

} // namespace qs
