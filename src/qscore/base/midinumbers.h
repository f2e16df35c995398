#pragma once

#include <algorithm>
#include <cstdint>

namespace qs::midi {

// The controller that sets a channel's volume.
inline constexpr int kVolumeController = 7;
inline constexpr int kChannels = 16;
inline constexpr int kHighestChannel = kChannels - 1;
inline constexpr int kHighestDataByte = 127;

// A value as a data byte of a MIDI message: out-of-range values are held at the ends.
[[nodiscard]] constexpr std::uint8_t DataByte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, kHighestDataByte));
}

} // namespace qs::midi
