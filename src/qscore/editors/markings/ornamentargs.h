#pragma once

#include <string>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kOrnamentDialogId = 4047;

// What the ornament dialog edits: where an ornament, a rest sign or a free
// symbol stands. The offset is in the user's units, whose name is shown.
struct OrnamentArgs {
    ComboBoxData stave;
    ComboBoxData track;
    std::string xOffset;
    std::string units;
    // The dialog's title ("Edit Ornament", "Edit Rest" or "Edit Symbol"); no control shows it.
    std::string caption{"Edit Ornament"};
};

} // namespace qs::dlg
