#pragma once

#include <cstddef>

namespace platform {

// The place of the first item the test accepts, looking first at the place
// found the time before: drawing asks for the same font or pen many times in
// a row. The place is kept in `last`; items.size() when none is accepted.
template <class Items, class Accepts>
std::size_t FindFromLast(const Items& items, std::size_t& last, Accepts&& accepts)
{
    if (last < items.size() && accepts(items[last])) return last;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (accepts(items[i])) {
            last = i;
            return i;
        }
    }
    return items.size();
}

} // namespace platform
