#pragma once

namespace qs::test {

// The ids of the commands that several window tests send, as the menus, the
// keys and the palettes' buttons give them.
inline constexpr int kSelectAll = 210;
inline constexpr int kPasteSpecial = 213;
inline constexpr int kEditSelected = 216;
inline constexpr int kTranspose = 311;
inline constexpr int kReplicate = 313;
inline constexpr int kMergeTrack = 352;
inline constexpr int kDeleteTrack = 353;
inline constexpr int kInsertRegion = 319;
inline constexpr int kDeleteRegion = 320;
inline constexpr int kAutoLayout = 356;
inline constexpr int kMidiDevices = 463;
inline constexpr int kMinim = 2106;
inline constexpr int kCrotchet = 2107;
inline constexpr int kRefreshPage = 662;
inline constexpr int kCrotchetRest = 2802;
inline constexpr int kUndo = 24321;
inline constexpr int kCopy = 24323;
inline constexpr int kPaste = 24324;
inline constexpr int kClear = 24326;
inline constexpr int kRedo = 24329;
inline constexpr int kTieSelected = 32822;
inline constexpr int kSlurSelected = 32823;
inline constexpr int kBeamSelected = 32824;
// Space with a typing tool: a click at the insertion marker.
inline constexpr int kSpace = 32794;

// The tools' ids, which the toolbar's buttons send.
inline constexpr int kLyricTool = 13;
inline constexpr int kTextTool = 14;

} // namespace qs::test
