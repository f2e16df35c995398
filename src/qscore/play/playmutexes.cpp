/*
 * Hands out two program-wide locks, each created on first use.
 */
#include "qscore/play/playmutexes.h"

namespace qs::play {

std::mutex& PlayMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::mutex& StopMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace qs::play
