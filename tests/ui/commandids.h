#pragma once

namespace qs::test {

// The ids of the commands that several window tests send, as the menus, the
// keys and the palettes' buttons give them.
inline constexpr int kDeleteTrack = 353;
inline constexpr int kMinim = 2106;
inline constexpr int kCrotchet = 2107;
inline constexpr int kCrotchetRest = 2802;
inline constexpr int kUndo = 24321;

} // namespace qs::test
