/*
 * Answers whether a controller passes: the override first, then the range check that keeps test()
 * from throwing.
 */
#include "qscore/context/filter.h"

namespace qs {

bool Filter::IsControlChangeEnabled(int controller) const
{
    if (overrideControlChanges) return *overrideControlChanges;
    if (controller < 0 || static_cast<std::size_t>(controller) >= kControllerCount) return false;
    return controlChanges.test(static_cast<std::size_t>(controller));
}

} // namespace qs
