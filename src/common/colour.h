/*
 * Packs three 8-bit channels into one integer, red in the lowest byte, and takes them apart by
 * shift and mask.
 */
#pragma once

#include <cstdint>

namespace qs {

// A colour as 0x00BBGGRR.
struct Colour {
    std::uint32_t value{};

    static constexpr Colour FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        // Red 255, green 128 and blue 0 give 0x000080FF.
        return Colour{static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
                      (static_cast<std::uint32_t>(b) << 16)};
    }
    constexpr std::uint8_t Red() const { return static_cast<std::uint8_t>(value & 0xFF); }
    constexpr std::uint8_t Green() const { return static_cast<std::uint8_t>((value >> 8) & 0xFF); }
    constexpr std::uint8_t Blue() const { return static_cast<std::uint8_t>((value >> 16) & 0xFF); }

    // Compares the top byte too, which the channel getters ignore.
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

} // namespace qs
