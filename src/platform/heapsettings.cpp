#include "platform/heapsettings.h"

// Any header of the C library says which library it is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace platform {

namespace {

#if defined(__GLIBC__)
// Blocks up to this size come from the heap and are reused, not mapped and
// unmapped for each; the largest the C library allows.
constexpr int kMappedFrom = 32 * 1024 * 1024;
// The stretch of address space at the heap's start that is filled in large
// pages. Only what is used is ever backed by memory.
constexpr std::size_t kLargePageHeap = std::size_t{1} << 30;
constexpr std::size_t kLargePage = std::size_t{2} << 20;
// The heap gives memory back only when more than the stretch lies free at
// its top: the stretch freed at start-up stays whole.
constexpr int kTrimAbove = static_cast<int>(kLargePageHeap + kLargePageHeap / 4);
// The C library's own default for how many blocks may be mapped apiece.
constexpr int kDefaultMappedBlocks = 65536;

// The heap is grown once by the whole stretch, the system is asked to back
// it with large pages when it is touched, and the stretch is freed to the
// heap's top. A big song then costs one fault per large page rather than
// one per small page: with small pages, laying out a song of 180,000 notes
// spent about a quarter of its time on page faults. When the system has
// no large pages (or the advice is refused) nothing changes but that.
void FillHeapInLargePages()
{
    // The sanitizers keep their own heap: there the stretch would only be held.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // The stretch must come from the heap itself, not a mapping of its own.
    mallopt(M_MMAP_MAX, 0);
    void* stretch = std::malloc(kLargePageHeap);
    mallopt(M_MMAP_MAX, kDefaultMappedBlocks);
    if (stretch == nullptr) return;
    const auto start = reinterpret_cast<std::uintptr_t>(stretch);
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = (start + kLargePageHeap) & ~(kLargePage - 1);
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    std::free(stretch);
#endif
}
#endif

} // namespace

void KeepFreedMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    // Given back, the top of the stretch would come again in small pages.
    mallopt(M_TRIM_THRESHOLD, kTrimAbove);
    FillHeapInLargePages();
#endif
}

} // namespace platform
