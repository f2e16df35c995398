#pragma once

#include "qscore/base/middleline.h"

namespace qs::dlg {

using ::qs::kMiddleLinePitch;

// Alignments of lyrics and texts: 0 left, 1 centre, 2 right.
inline constexpr int kRightAlignment = 2;
// A stored alignment as the dialogs show it: anything but left or centre is right.
[[nodiscard]] constexpr int ShownAlignment(int stored) { return stored == 0 || stored == 1 ? stored : kRightAlignment; }

} // namespace qs::dlg
