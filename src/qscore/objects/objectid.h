#pragma once

#include <atomic>

namespace qs {

// The one process-wide source of object ids: the first id is 1 and no id is
// ever given twice, even across songs.
extern std::atomic<int> g_nextObjectId;

// Takes the next id.
int NewObjectId();

} // namespace qs
