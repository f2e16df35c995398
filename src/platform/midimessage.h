#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Packs a short message the way IMidiOutput::SendShort takes it.
constexpr std::uint32_t PackShortMessage(std::uint8_t status, std::uint8_t data1 = 0, std::uint8_t data2 = 0)
{
    return static_cast<std::uint32_t>(status) | (static_cast<std::uint32_t>(data1) << 8) |
           (static_cast<std::uint32_t>(data2) << 16);
}

// How many bytes a short message with this status has, status included; 0
// for a byte that does not start a short message (a data byte, F0 or F7).
constexpr int ShortMessageLength(std::uint8_t status)
{
    if (status < 0x80) return 0;
    if (status < 0xF0) return (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
    switch (status) {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    case 0xF0:
    case 0xF7:
        return 0;
    default:
        return 1;
    }
}

// The bytes of a packed short message; empty when its status byte is not one.
inline std::vector<std::uint8_t> UnpackShortMessage(std::uint32_t packed)
{
    const auto status = static_cast<std::uint8_t>(packed & 0xFF);
    const int length = ShortMessageLength(status);
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < length; ++i) bytes.push_back(static_cast<std::uint8_t>((packed >> (8 * i)) & 0xFF));
    return bytes;
}

} // namespace platform
