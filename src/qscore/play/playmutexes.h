#pragma once

#include <mutex>

namespace qs::play {

// Held for the whole of each play timer tick, so ticks run one at a time.
std::mutex& PlayMutex();
// Held while the player stops; separate from the tick's, so stopping from a
// tick's report does not wait for that tick.
std::mutex& StopMutex();

} // namespace qs::play
