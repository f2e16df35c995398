#pragma once

#include <cstddef>
#include <iterator>

namespace qs {

// Calls the function with each entry of a stretch of a song list, in order,
// while the object of an entry a few places on is read into the cache: the
// objects of a big song lie apart in memory, and a walk that waited for each
// in turn spent most of its time waiting.
template <class Iterator, class Function>
void WalkReadingAhead(Iterator first, Iterator last, Function function)
{
    constexpr std::size_t kAhead = 8;
    Iterator ahead = first;
    for (std::size_t i = 0; i < kAhead && ahead != last; ++i) ++ahead;
    for (; first != last; ++first) {
        if (ahead != last) {
            __builtin_prefetch(ahead->second.get());
            ++ahead;
        }
        function(*first);
    }
}

} // namespace qs
