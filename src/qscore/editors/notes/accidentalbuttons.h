#pragma once

#include "common/sharporflat.h"

namespace qs::dlg {

// The note dialogs' six accidental buttons, in their order: None, Sharp,
// Flat, Natural, Double Sharp, Double Flat.
inline constexpr int kAccidentalButtonCount = 6;

// The accidental a button stands for; None for an index outside the group.
[[nodiscard]] SharpOrFlat AccidentalOfButton(int index);
// The button that shows the accidental; 0 (None) for anything else.
[[nodiscard]] int ButtonOfAccidental(SharpOrFlat accidental);

} // namespace qs::dlg
