#pragma once

// The bytes the program holds on the heap now: the memory figures are the
// difference across what they measure.

#include <malloc.h>

#include <cstddef>

namespace qs::bench {

inline std::size_t HeapInUse() { return mallinfo2().uordblks; }

} // namespace qs::bench
