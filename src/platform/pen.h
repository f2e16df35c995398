#pragma once

#include "common/colour.h"
#include "platform/dctypes.h"

namespace platform {

// A pen as a value. Width 0 draws one device pixel wide whatever the mapping;
// any other width is in logical units.
struct Pen {
    PenStyle style{PenStyle::Solid};
    int width{0};
    qs::Colour colour{};

    static constexpr Pen Black() { return {PenStyle::Solid, 0, qs::Colour{0x000000}}; }
    static constexpr Pen White() { return {PenStyle::Solid, 0, qs::Colour{0xFFFFFF}}; }
    static constexpr Pen Null() { return {PenStyle::Null, 0, qs::Colour{}}; }

    friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

} // namespace platform
