#pragma once

#include <cstdint>

namespace qs {

class IMusicObjectView;

// Where the object sounds: its tick with its play-tick offset, unbounded.
[[nodiscard]] std::int64_t PlayTickOf(const IMusicObjectView& object);

} // namespace qs
