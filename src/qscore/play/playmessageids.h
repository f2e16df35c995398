#pragma once

namespace qs::playmessages {

// The string-table ids of the play window model's messages, and their styles.
inline constexpr int kNoOutputDevices = 432;
inline constexpr int kNoInputDevices = 438;
inline constexpr int kNoDataToPlay = 448;
inline constexpr int kUnableToSetTimer = 344;
inline constexpr int kErrorIcon = 16;

} // namespace qs::playmessages
