#pragma once

#include <cstdint>
#include <vector>

#include "common/geom/rect.h"

namespace platform {

// A rectangle of device pixels, kept to put back what lay under a drag image.
// Pixels are 0xAARRGGBB, row by row.
struct PixelBlock {
    int width{};
    int height{};
    std::vector<std::uint32_t> pixels;
};

} // namespace platform
