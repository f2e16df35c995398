#pragma once

#include <string>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kOrnamentDialogId = 4047;
// The offset's own limit, in the user's units.
inline constexpr double kOrnamentLargestOffset = 100.0;

// What the ornament dialog edits: where an ornament, a rest sign or a free
// symbol stands. The offset is in the user's units, whose name is shown.
struct OrnamentArgs {
    ComboBoxData stave;
    ComboBoxData track;
    std::string xOffset;
    std::string units;
    // The widest value the field takes either way, in the units shown: what
    // the song file keeps, as the editor works it out.
    double largestOffset{kOrnamentLargestOffset};
    // The dialog's title ("Edit Ornament", "Edit Rest" or "Edit Symbol"); no control shows it.
    std::string caption{"Edit Ornament"};
};

} // namespace qs::dlg
