#pragma once

namespace qs {

// The player's state.
enum class PlayerStatus : int {
    Playing = 0,
    Paused = 1,
    Stopped = 2,
};

} // namespace qs
