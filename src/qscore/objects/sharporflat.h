#pragma once

namespace qs {

// The accidental of a score object.
enum class SharpOrFlat : int {
    None = 1,
    Flat = 2,
    Sharp = 3,
    Natural = 4,
    DoubleFlat = 5,
    DoubleSharp = 6,
};

} // namespace qs
