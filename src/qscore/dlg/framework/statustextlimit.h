#pragma once

namespace qs::dlg {

// The most characters a progress or abort dialog shows of its status text.
inline constexpr int kLongestStatusText = 255;

} // namespace qs::dlg
