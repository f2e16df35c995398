#pragma once

#include <cstdint>

namespace qs {

// A move by a number of bars and a number of ticks.
struct BeatStruct {
    std::int32_t bars{};
    std::int32_t ticks{};
};

} // namespace qs
