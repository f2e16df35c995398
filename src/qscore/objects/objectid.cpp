/*
 * An atomic increment gives concurrent callers different ids, without ordering other memory.
 */
#include "qscore/objects/objectid.h"

namespace qs {

std::atomic<int> g_nextObjectId{1};

int NewObjectId() { return g_nextObjectId.fetch_add(1, std::memory_order_relaxed); }

} // namespace qs
