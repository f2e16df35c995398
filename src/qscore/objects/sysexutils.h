#pragma once

#include <cstdint>

namespace qs {

class SysExUtils {
public:
    // 2 raised to n, kept to 8 bits: 0 from 8 upwards.
    [[nodiscard]] static constexpr std::uint8_t PowerOfTwo(std::uint8_t n)
    {
        return n < 8 ? static_cast<std::uint8_t>(1u << n) : std::uint8_t{0};
    }
};

} // namespace qs
