#include "platform/heapsettings.h"

// Any header of the C library says which library it is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

// Blocks up to this size come from the heap and are reused, not mapped and
// unmapped for each; the largest the C library allows.
constexpr int kMappedFrom = 32 * 1024 * 1024;
// The heap gives memory back only when this much lies free at its top.
constexpr int kTrimAbove = 128 * 1024 * 1024;

} // namespace

void KeepFreedMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, kTrimAbove);
#endif
}

} // namespace platform
