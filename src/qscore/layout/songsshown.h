#pragma once

#include <cstdint>

namespace qs {

// How many songs the program has shown one after another: the count goes up
// each time another song becomes the current one. Whatever was laid out for a
// song notes the count it was laid out at, and tells that it no longer holds
// by reading a number, without asking anyone.
struct SongsShown {
    std::uint64_t count{0};
};

} // namespace qs
