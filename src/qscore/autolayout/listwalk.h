#pragma once

#include <cstddef>
#include <iterator>
#include <memory>

namespace qs {

// How many entries on a walk reads ahead.
inline constexpr std::size_t kReadAhead = 8;

// Reads the object a few places after this one in a list of objects into the
// cache, for a walk over the list that looks at each object in turn. The
// list holds shared or plain pointers.
template <class Objects>
void ReadAhead(const Objects& objects, std::size_t index)
{
    if (index + kReadAhead < objects.size()) __builtin_prefetch(std::to_address(objects[index + kReadAhead]));
}

// Calls the function with each entry of a stretch of a song list, in order,
// while the object of an entry a few places on is read into the cache: the
// objects of a big song lie apart in memory, and a walk that waited for each
// in turn spent most of its time waiting.
template <class Iterator, class Function>
void WalkReadingAhead(Iterator first, Iterator last, Function function)
{
    Iterator ahead = first;
    for (std::size_t i = 0; i < kReadAhead && ahead != last; ++i) ++ahead;
    for (; first != last; ++first) {
        if (ahead != last) {
            __builtin_prefetch(ahead->second.get());
            ++ahead;
        }
        function(*first);
    }
}

} // namespace qs
