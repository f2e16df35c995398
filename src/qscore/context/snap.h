#pragma once

namespace qs {

// Whether the cursor snaps to ruler divisions.
enum class Snap : int {
    Off = 0,
    On = 1,
};

} // namespace qs
