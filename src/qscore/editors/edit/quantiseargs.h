#pragma once

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kQuantiseDialogId = 4035;

// The Quantise dialog's record: whether starts move to the grid, what
// happens to lengths (0 leave alone, 1 round to the nearest note value, 2 use
// the quantise value) and the grid as a note-value name.
struct QuantiseArgs {
    bool adjustPosition{false};
    int noteLengths{0};
    ComboBoxData quantiseValue;
};

} // namespace qs::dlg
