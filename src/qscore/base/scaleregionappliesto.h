#pragma once

namespace qs {

// How far a scale region's spacing reaches before the global width applies again.
enum class ScaleRegionAppliesTo : int {
    EndOfBar = 0,
    EndOfLine = 1,
    EndOfSong = 2,
};

} // namespace qs
