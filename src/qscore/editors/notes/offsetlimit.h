#pragma once

namespace qs::dlg {

// A note's offsets, as the note dialogs take them, lie from -100 to 100.
inline constexpr int kOffsetLimit = 100;

} // namespace qs::dlg
