#pragma once

namespace platform {

// Window-message numbers keep their historic values: posted messages, command
// ids and user messages are compared against them throughout the program.
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_TIMER = 0x0113;
inline constexpr unsigned WM_USER = 0x0400;

} // namespace platform
