#pragma once

// The bytes the program holds on the heap now: the memory figures are the
// difference across what they measure. Under AddressSanitizer, whose
// allocator malloc's own statistics do not see, the sanitizer's count.

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own, declared here as its header is not installed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qs::bench {

inline std::size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace qs::bench
