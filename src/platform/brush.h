#pragma once

#include "common/colour.h"
#include "platform/dctypes.h"

namespace platform {

// A brush as a value: a solid colour or nothing (shapes are then only outlined).
struct Brush {
    BrushStyle style{BrushStyle::Solid};
    qs::Colour colour{0xFFFFFF};

    static constexpr Brush Solid(qs::Colour c) { return {BrushStyle::Solid, c}; }
    static constexpr Brush White() { return {BrushStyle::Solid, qs::Colour{0xFFFFFF}}; }
    static constexpr Brush Black() { return {BrushStyle::Solid, qs::Colour{0x000000}}; }
    static constexpr Brush Null() { return {BrushStyle::Null, qs::Colour{}}; }

    friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

} // namespace platform
